#pragma once

#include <cstdint>

#include "raster/Bitmap.h"
#include "raster/Color.h"

namespace picture {

// Rendered documents are kept one byte a pixel, so that a page at the highest resolution stays
// within the decoding limit: index 255 is pure white, and index i below 100 stands for every
// other colour whose brightness lies from i % up to i + 1 %. Its colour is the grey of that
// brightness band, so thresholds in whole percent give the same result as on the colours
// themselves, and 100 % keeps only pure white white.
const raster::ColorTable& LumaLevelTable();

// The index of a colour in that table.
std::uint8_t LumaLevelOf(raster::Color c);

}  // namespace picture
