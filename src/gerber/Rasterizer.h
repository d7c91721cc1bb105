#pragma once

#include "gerber/Layer.h"
#include "gerber/RasterFrame.h"
#include "raster/Bitmap.h"

namespace gerber {

// Makes the 1-bit picture of a layer in a frame by the raster rule: pixel (i, j) is black exactly
// when its centre lies in the dark area that results from applying the objects in file order,
// dark adding and clear removing. Within one object, each part adds to or (when it erases) takes
// from the parts before it.
raster::Bitmap RasterizeLayer(const Layer& layer, const RasterFrame& frame);

}  // namespace gerber
