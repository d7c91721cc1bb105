#pragma once

#include "raster/Bitmap.h"
#include "raster/Blit.h"
#include "raster/StretchRunTable.h"

namespace raster {

// The stretching copy from Mono1 to Mono1, a machine word at a time. Gives the same pixels as
// PixelStretch.
void MonoStretch(Bitmap& dst, const Bitmap& src, const StretchRunTable& xs,
                 const StretchRunTable& ys, RasterOp op);

}  // namespace raster
