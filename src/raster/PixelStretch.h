#pragma once

#include "raster/Bitmap.h"
#include "raster/Blit.h"
#include "raster/StretchRunTable.h"

namespace raster {

// The stretching copy for any pair of pixel formats, one pixel at a time: each target pixel
// takes the AND of the colours of its source runs and combines it with its own colour.
void PixelStretch(Bitmap& dst, const Bitmap& src, const StretchRunTable& xs,
                  const StretchRunTable& ys, RasterOp op);

}  // namespace raster
