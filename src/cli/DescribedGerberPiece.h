#pragma once

#include <cstdint>
#include <vector>

#include "cli/LayoutDescription.h"

namespace cli {

// The artwork of a piece whose file is Gerber or Excellon, as the 1-bit BMP of a layout file:
// made by the code of `veltrano-cli import LAYER.gbr` with the piece's dpi, drill, holes, outline
// and margin, then cut to its crop. A too narrow aperture is told on stderr after the piece's
// place; a failure throws base::Error with the place.
std::vector<std::uint8_t> DescribedGerberPieceBmp(const PieceDescription& piece);

}  // namespace cli
