#pragma once

#include "model/Part.h"
#include "raster/Bitmap.h"
#include "render/BitRow.h"
#include "render/PiecePlacement.h"
#include "render/RunMap.h"
#include "render/TwoWayStretchAxis.h"

namespace render {

// Draws pieces' artwork onto a Mono1 board: inverted, turned a quarter clockwise, stretched by
// nearest neighbour (black winning where it shrinks), mirrored by negative extents, and combined
// with AND (black wins) or, on a black board, with OR (white wins). Works on whole 64-pixel
// words and on runs of equal pixels, and touches only the visible part of each piece.
class FullModePainter final {
public:
    FullModePainter(raster::Bitmap& board, bool black);

    void Paint(const TPart& part, const PiecePlacement& placement);

private:
    // The work image and the part of its columns that reaches the board.
    struct Source {
        const raster::Bitmap& work;
        bool invert;
        std::int64_t columnBegin;
        std::int64_t columnEnd;
    };

    void Stretch(const raster::Bitmap& work, bool invert, const TwoWayStretchAxis& across,
                 const TwoWayStretchAxis& down);
    void BuildRow(const Source& source, std::int64_t rowBegin, std::int64_t rowEnd,
                  const RunMap& columns);

    raster::Bitmap& board_;
    bool black_;
    BitRow source_;     // one work-image row, rows combined where the height shrinks
    BitRow stretched_;  // that row stretched to board columns
};

}  // namespace render
