#pragma once

#include <vector>

#include "cli/LayoutDescription.h"
#include "model/Part.h"

namespace cli {

// The pieces of the descriptions, in their order, each made as the window makes one: the picture
// read and cut out to 1 bit by veltrano-import with the piece's choices (a Gerber or Excellon file
// made by the code of `veltrano-cli import LAYER.gbr` and cut to the crop), the head filled by
// model::ImportedPart, then the placement set. Every source is checked for being readable and its
// keys for fitting its kind before any import starts. What an import says about a missing
// resolution goes to stderr after the piece's place; a failure throws base::Error with the place
// and the import's message.
std::vector<model::TPart> MakeDescribedPieces(const std::vector<const PieceDescription*>& pieces);

}  // namespace cli
