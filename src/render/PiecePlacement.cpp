/*
 * Turns a piece's stored size, resolution, scale and position into a whole-pixel footprint,
 * computing in double and truncating last. Of needs the factors that ScaleX and ScaleY give for
 * the same target.
 */
#include "render/PiecePlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace render {

float PiecePlacement::ScaleX(int targetWidth) {
    return static_cast<float>(targetWidth / 0.16);
}

float PiecePlacement::ScaleY(int targetHeight) {
    return static_cast<float>(targetHeight / 0.1);
}

std::int64_t PiecePlacement::TruncPixels(double value) {
    // NaN must go first: std::clamp would pass it through to an undefined cast.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::clamp(value, kLow, kHigh));
}

PiecePlacement PiecePlacement::Of(const model::PartHead& part, float sx, float sy) {
    // Unsigned fields are read as unsigned and everything is computed in double, left to right.
    const double width = static_cast<double>(part.PixelWidth) /
                         static_cast<double>(part.ResolutionX) * part.ScaleX * sx;
    const double height = static_cast<double>(part.PixelHeight) /
                          static_cast<double>(part.ResolutionY) * part.ScaleY * sy;
    // PosX counts in cm, hence the 100: on a target 1600 pixels wide sx is 10000, so 8 lands at
    // 800.
    const double left = static_cast<double>(part.PosX) * sx / 100.0;
    const double top = static_cast<double>(part.PosY) * sy / 100.0;

    PiecePlacement placement;
    // The resolutions are tested themselves because dividing by zero can give infinity, which the
    // NaN tests let through.
    placement.drawable = part.ResolutionX != 0 && part.ResolutionY != 0 && !std::isnan(width) &&
                         !std::isnan(height) && !std::isnan(left) && !std::isnan(top);
    placement.x = TruncPixels(left);
    placement.y = TruncPixels(top);
    placement.w = TruncPixels(width);
    placement.h = TruncPixels(height);
    // Only the extents change places, so a turned piece keeps its top-left corner.
    if (part.Rotate90) {
        std::swap(placement.w, placement.h);
    }
    return placement;
}

}  // namespace render
