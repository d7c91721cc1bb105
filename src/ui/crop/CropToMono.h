#pragma once

#include "picture/Threshold.h"
#include "raster/Bitmap.h"

namespace ui {

// The 1-bit artwork of a piece: the inclusive rectangle left..right, top..bottom of a picture,
// made black and white at the threshold in percent; at 100 pure white is kept white and every
// other colour turns black. The rectangle must not be crossed (right >= left, bottom >= top).
raster::Bitmap CropToMono(const raster::Bitmap& picture, int left, int top, int right, int bottom,
                          int percent = picture::kPureWhiteThreshold);

}  // namespace ui
