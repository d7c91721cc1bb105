#pragma once

#include <cstdint>
#include <span>

#include "picture/Picture.h"

namespace picture {

// Decodes a PNG file held in memory (libpng), with the resolution of its pHYs chunk when that
// gives dots per metre. Refuses a picture beyond the decoding limit before decoding it; throws
// base::Error with a German text for a damaged file.
Picture DecodePng(std::span<const std::uint8_t> file);

}  // namespace picture
