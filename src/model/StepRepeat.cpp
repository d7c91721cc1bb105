#include "model/StepRepeat.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

constexpr double kBoardWidthCm = 16.0;
constexpr double kBoardHeightCm = 10.0;
// A grid that ends on the board's edge fits, whatever the float positions round to.
constexpr double kToleranceCm = 1e-4;

// How many cells of `size` with `gap` between them fit from `start` to `end`, at most `wanted`.
int CellsThatFit(double start, double size, double gap, double end, int wanted) {
    int cells = 1;
    while (cells < wanted && start + (cells + 1) * size + cells * gap <= end + kToleranceCm) {
        ++cells;
    }
    return cells;
}

}  // namespace

RepeatGrid FittingGrid(const PartHead& piece, const RepeatGrid& wanted) {
    const double width = std::abs(FootprintWidthCm(piece));
    const double height = std::abs(FootprintHeightCm(piece));
    if (!std::isfinite(width) || !std::isfinite(height)) {
        return {1, 1, wanted.GapCm};
    }
    return {CellsThatFit(piece.PosX, width, wanted.GapCm, kBoardWidthCm, wanted.Columns),
            CellsThatFit(piece.PosY, height, wanted.GapCm, kBoardHeightCm, wanted.Rows),
            wanted.GapCm};
}

std::vector<TPart> RepeatCopies(const TPart& piece, const RepeatGrid& grid) {
    const double stepX = std::abs(FootprintWidthCm(piece)) + grid.GapCm;
    const double stepY = std::abs(FootprintHeightCm(piece)) + grid.GapCm;
    std::vector<TPart> copies;
    for (int row = 0; row < grid.Rows; ++row) {
        for (int column = 0; column < grid.Columns; ++column) {
            if (row == 0 && column == 0) {
                continue;
            }
            TPart copy = piece;
            copy.PosX = static_cast<float>(piece.PosX + column * stepX);
            copy.PosY = static_cast<float>(piece.PosY + row * stepY);
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

}  // namespace model
