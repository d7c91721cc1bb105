#pragma once

#include <optional>

#include "raster/Bitmap.h"

namespace ui {

// An inclusive pixel rectangle, as the crop dialog's four edge fields hold it.
struct PixelBox final {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const PixelBox&) const = default;
};

// The smallest box holding every black pixel of a 1-bit bitmap; nothing when all are white.
std::optional<PixelBox> BlackBounds(const raster::Bitmap& mono);

// The box grown by a margin on every side, kept inside a width x height picture.
PixelBox GrownWithin(const PixelBox& box, int marginX, int marginY, int width, int height);

}  // namespace ui
