#pragma once

#include <cstdint>
#include <span>

#include "picture/Picture.h"

namespace picture {

// Decodes a JPEG file held in memory (libjpeg), with the resolution of its JFIF density when
// that is given in dots per inch or per centimetre. Greys stay greys. Refuses a picture beyond
// the decoding limit before decoding it; throws base::Error with a German text for a damaged
// file.
Picture DecodeJpeg(std::span<const std::uint8_t> file);

}  // namespace picture
