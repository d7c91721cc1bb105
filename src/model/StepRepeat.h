#pragma once

#include <vector>

#include "model/Part.h"

namespace model {

// A grid of copies of a piece: columns across, rows down, gapCm between neighbouring
// footprints; the piece itself is the top-left cell.
struct RepeatGrid {
    int Columns = 1;
    int Rows = 1;
    double GapCm = 0.0;

    friend bool operator==(const RepeatGrid&, const RepeatGrid&) = default;
};

// The largest grid within `wanted` whose cells, starting at the piece's position, all lie on the
// 16 cm x 10 cm board; never less than the piece itself (1 x 1).
RepeatGrid FittingGrid(const PartHead& piece, const RepeatGrid& wanted);

// The copies of the piece that fill the grid, row by row, the piece's own cell left out: the
// same artwork, name and flags at their cell's position.
std::vector<TPart> RepeatCopies(const TPart& piece, const RepeatGrid& grid);

}  // namespace model
