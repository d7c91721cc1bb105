#pragma once

#include <cstdint>

#include "model/Part.h"

namespace render {

// Where a piece lands on a board drawn into a target of a given size, in target pixels.
//
// Every size and position is truncated toward zero. The fields are any 32-bit float a user or a
// file may hold, so each value is first clamped to the range of a 32-bit int: wherever the true
// value fits, the result is the plain truncation, and otherwise the piece lies far beyond the
// board's edge instead of turning into an undefined conversion. The coordinates are 64-bit so
// that sums such as x + w never overflow.
struct PiecePlacement final {
    std::int64_t x = 0;  // left edge of the footprint
    std::int64_t y = 0;  // top edge of the footprint
    std::int64_t w = 0;  // footprint width; already exchanged with h for a turned piece
    std::int64_t h = 0;
    // False for a piece that has no defined size or place (a resolution of 0, NaN anywhere):
    // such a piece draws nothing in either mode.
    bool drawable = false;

    // Target pixels per metre across (width / 0.16 m) and down (height / 0.1 m) the board.
    static float ScaleX(int targetWidth);
    static float ScaleY(int targetHeight);

    static PiecePlacement Of(const model::PartHead& part, float sx, float sy);

    // Truncates toward zero after clamping to the 32-bit int range; NaN gives 0.
    static std::int64_t TruncPixels(double value);
};

}  // namespace render
