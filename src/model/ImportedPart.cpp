/*
 * Builds a piece from imported artwork; the fields not set here keep PartHead's defaults.
 */
#include "model/ImportedPart.h"

#include <memory>
#include <utility>

namespace model {

TPart ImportedPart(raster::Bitmap artwork, std::uint32_t resolutionX, std::uint32_t resolutionY,
                   std::string name) {
    TPart part;
    // The size is read before the move below, which may leave artwork empty.
    part.PixelWidth = static_cast<std::uint32_t>(artwork.Width());
    part.PixelHeight = static_cast<std::uint32_t>(artwork.Height());
    part.ResolutionX = resolutionX;
    part.ResolutionY = resolutionY;
    part.Bitmap = std::make_shared<const raster::Bitmap>(std::move(artwork));
    part.Name = std::move(name);
    return part;
}

}  // namespace model
