#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/Part.h"
#include "raster/Bitmap.h"
#include "render/PiecePlacement.h"
#include "render/PieceStretch.h"

namespace render {

// Draws pieces' artwork onto a Mono1 board: inverted, turned a quarter clockwise, stretched by
// nearest neighbour (black winning where it shrinks), mirrored by negative extents, and combined
// with AND (black wins) or, on a black board, with OR (white wins).
//
// Pieces overlap on the board, and a board at printer resolution is larger than the processor's
// caches, so the pieces are drawn band by band: every piece draws its rows of one band of board
// rows while that band is in the cache. Every piece combines with the same operation, so the
// order in which pieces reach a pixel does not change the result.
class FullModePainter final {
public:
    FullModePainter(raster::Bitmap& board, bool black);

    // Takes a piece in for drawing. False when the piece is already complete: nothing of it
    // shows, or it needed a work image of its own (turned, or artwork not in Mono1) and was
    // drawn at once, so that no more than one such image exists at a time.
    bool Add(const model::TPart& part, const PiecePlacement& placement);
    // Draws the pieces taken in and not yet drawn, band by band, and calls `pieceDone` once for
    // each of them right after its last row.
    void DrawPending(const std::function<void()>& pieceDone);

private:
    raster::Bitmap& board_;
    bool black_;
    // The pieces whose artwork is drawn as it is, waiting for DrawPending.
    std::vector<std::unique_ptr<PieceStretch>> pending_;
};

}  // namespace render
