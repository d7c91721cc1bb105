#pragma once

#include <cstdint>
#include <string>

#include "model/Part.h"
#include "raster/Bitmap.h"

namespace model {

// A piece freshly made from an import: the 1-bit artwork cut out of the picture, the picture's
// resolution in pixels per metre and the piece's name (Windows-1252 bytes), with the default
// placement (no mirroring, turn or inversion, scale 1, at the board's corner). Whatever makes the
// artwork, the window's crop dialog or a description, the head is filled here.
TPart ImportedPart(raster::Bitmap artwork, std::uint32_t resolutionX, std::uint32_t resolutionY,
                   std::string name);

}  // namespace model
