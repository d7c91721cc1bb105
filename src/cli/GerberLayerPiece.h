#pragma once

#include <optional>
#include <string>

#include "cli/GerberOptions.h"
#include "raster/Bitmap.h"

namespace cli {

// A Gerber or Excellon layer made into a piece's artwork: the drill files' holes and the outline
// composed into the copper and rasterised at the options' resolution, framed around the copper
// and the outline together with the margin. Warning tells of an aperture too narrow to print.
struct GerberLayerPiece {
    raster::Bitmap Artwork;
    std::optional<std::string> Warning;
};

// Reads the layer and the options' drill and outline files; throws base::Error.
GerberLayerPiece MakeGerberLayerPiece(const std::string& layerPath, const GerberOptions& options);

}  // namespace cli
