#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/GerberOptions.h"
#include "gerber/Layer.h"
#include "raster/Bitmap.h"

namespace cli {

// A Gerber or Excellon layer made into a piece's artwork: the drill layers' holes and the outline
// composed into the copper and rasterised at the options' resolution, framed around the copper
// and the outline together with the margin. Warning tells of an aperture too narrow to print.
struct GerberLayerPiece {
    raster::Bitmap Artwork;
    std::optional<std::string> Warning;
};

// The layers already read; the options' file names are not used. fileName names the layer in
// the frame's faults.
GerberLayerPiece MakeGerberLayerPiece(const gerber::Layer& layer,
                                      const std::vector<gerber::Layer>& drills,
                                      const gerber::Layer* outline, const GerberOptions& options,
                                      const std::string& fileName);

// Reads the layer and the options' drill and outline files first; throws base::Error.
GerberLayerPiece MakeGerberLayerPiece(const std::string& layerPath, const GerberOptions& options);

}  // namespace cli
