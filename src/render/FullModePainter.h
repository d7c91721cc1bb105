#pragma once

#include "model/Part.h"
#include "raster/Bitmap.h"
#include "render/BitRow.h"
#include "render/ColumnShiftMap.h"
#include "render/PiecePlacement.h"
#include "render/RunMap.h"
#include "render/TwoWayStretchAxis.h"

namespace render {

// Draws pieces' artwork onto a Mono1 board: inverted, turned a quarter clockwise, stretched by
// nearest neighbour (black winning where it shrinks), mirrored by negative extents, and combined
// with AND (black wins) or, on a black board, with OR (white wins). Works on whole 64-pixel
// words: scales near a whole number move words of source bits, other scales go run by run
// through black runs. Touches only the visible part of each piece.
class FullModePainter final {
public:
    FullModePainter(raster::Bitmap& board, bool black);

    void Paint(const model::TPart& part, const PiecePlacement& placement);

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
    void LoadRows(const Source& source, std::int64_t rowBegin, std::int64_t rowEnd);
    void BuildRowByRuns(const Source& source, const RunMap& columns);
    // Prepares the row for the word steps; unless `direct`, also runs them into stretched_.
    void BuildRowByWords(const Source& source, const ColumnShiftMap& columns, bool direct);

    raster::Bitmap& board_;
    bool black_;
    BitRow source_;     // one work-image row, rows combined where the height shrinks
    BitRow spread_;     // that row with every pixel repeated, for whole-number scales
    BitRow stretched_;  // that row stretched to board columns (by words: in board byte order)
};

}  // namespace render
