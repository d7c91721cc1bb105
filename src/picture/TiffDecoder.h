#pragma once

#include <cstdint>
#include <span>

#include "picture/Picture.h"

namespace picture {

// Decodes the first page of a TIFF file held in memory (libtiff), with the resolution its
// XResolution, YResolution and ResolutionUnit state. 1-bit pages of any compression (CCITT
// Group 4 included) stay 1 bit, 8- and 16-bit greys become 8-bit greys, everything else colour.
// Refuses a picture beyond the decoding limit before decoding it; throws base::Error with a
// German text for a damaged file.
Picture DecodeTiff(std::span<const std::uint8_t> file);

}  // namespace picture
