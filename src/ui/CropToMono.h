#pragma once

#include "raster/Bitmap.h"

namespace ui {

// The 1-bit artwork of a piece: the inclusive rectangle left..right, top..bottom of a picture,
// pure white kept white and every other colour black. The rectangle must not be crossed
// (right >= left, bottom >= top).
raster::Bitmap CropToMono(const raster::Bitmap& picture, int left, int top, int right, int bottom);

}  // namespace ui
