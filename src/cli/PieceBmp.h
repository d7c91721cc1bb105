#pragma once

#include <cstdint>
#include <vector>

#include "raster/Bitmap.h"

namespace cli {

// A piece's artwork as the 1-bit BMP of a layout file, with the piece's resolution in pixels per
// metre in the two header fields the import reads it from, so that importing the file gives the
// same piece again.
std::vector<std::uint8_t> PieceBmp(const raster::Bitmap& artwork, std::uint32_t resolutionX,
                                   std::uint32_t resolutionY);

}  // namespace cli
