#pragma once

#include <cstdint>

#include "cli/LayoutDescription.h"
#include "raster/Bitmap.h"

namespace cli {

// The part of 1-bit artwork that a piece's crop or crop_mm keeps, as the crop dialog cuts it: a
// rectangle in millimetres covers every pixel it reaches into at the artwork's resolution (pixels
// per metre), and edges beyond the artwork are taken as its last column or row. Without either,
// the whole artwork. Throws base::Error when the edges cross inside the artwork.
raster::Bitmap CutToCrop(const raster::Bitmap& artwork, const PieceDescription& piece,
                         std::uint32_t perMetreX, std::uint32_t perMetreY);

}  // namespace cli
