#pragma once

#include <cstdint>
#include <memory>

#include "raster/Bitmap.h"
#include "render/BitRow.h"
#include "render/ColumnShiftMap.h"
#include "render/RunMap.h"
#include "render/TwoWayStretchAxis.h"

namespace render {

// One piece's artwork stretched onto a Mono1 board by nearest neighbour (black winning where it
// shrinks) and combined with AND (black wins) or, on a black board, with OR (white wins). The
// rows are drawn in stretches, top to bottom, so that the pieces of a board can take turns on
// a band of board rows while that band is in the cache.
//
// Scales near a whole number move words of source bits; other scales go run by run through
// black runs. Only the visible part of the piece is touched.
class PieceStretch final {
public:
    // `work` is the artwork as it lies on the board, already turned, in Mono1; it must outlive
    // the stretch. The axes must not be empty.
    PieceStretch(const raster::Bitmap& work, bool invert, const TwoWayStretchAxis& across,
                 const TwoWayStretchAxis& down, bool black);
    PieceStretch(const PieceStretch&) = delete;
    PieceStretch& operator=(const PieceStretch&) = delete;

    // The first board row not yet drawn; done once it lies past the piece's last visible row.
    std::int64_t NextRow() const { return next_; }
    bool Done() const { return next_ >= down_.End(); }

    // Draws the piece's rows from NextRow() up to, not including, board row `end`.
    void DrawRows(raster::Bitmap& board, std::int64_t end);

private:
    void LoadRows(std::int64_t rowBegin, std::int64_t rowEnd);
    void BuildRowByRuns();
    // Prepares the row for the word steps; unless direct_, also runs them into stretched_.
    void BuildRowByWords();

    const raster::Bitmap& work_;
    bool invert_;
    bool black_;
    TwoWayStretchAxis across_;
    TwoWayStretchAxis down_;
    // The work image's columns that reach the board.
    std::int64_t columnBegin_ = 0;
    std::int64_t columnEnd_ = 0;
    ColumnShiftMap shifts_;
    std::unique_ptr<RunMap> runs_;  // where the shifts are not usable
    // Moving words at one column per source pixel, a row that no other board row repeats goes
    // straight into the board; a row that repeats is built once and then combined as it is.
    bool direct_ = false;

    std::int64_t next_;
    TwoWayStretchAxis::Walk rows_;
    // The work rows that the row in stretched_ (or, for direct_, in source_) was built from.
    std::int64_t builtBegin_ = -1;
    std::int64_t builtEnd_ = -1;

    BitRow source_;     // one work-image row, rows combined where the height shrinks
    BitRow spread_;     // that row with every pixel repeated, for whole-number scales
    BitRow stretched_;  // that row stretched to board columns (by words: in board byte order)
};

}  // namespace render
