#pragma once

#include "raster/Bitmap.h"

namespace raster {

// A quarter turn clockwise: the result is src.Height() wide and src.Width() high, and
// result(x, y) = src(y, H - 1 - x). The source's top-left pixel ends at the top-right corner.
// Keeps the pixel format; Mono1 is turned a machine word at a time.
Bitmap RotateClockwise(const Bitmap& src);

}  // namespace raster
