#pragma once

#include <random>

#include "raster/Bitmap.h"

namespace testsupport {

// A bitmap of random content in which black and white are common, so raster operations and
// black-wins shrinking meet every combination. Mono1 rows come in short runs, as artwork does.
raster::Bitmap RandomBitmap(std::mt19937& rng, int width, int height, raster::PixelFormat format);

}  // namespace testsupport
