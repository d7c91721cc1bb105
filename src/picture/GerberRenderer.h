#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "gerber/Layer.h"
#include "picture/Picture.h"

namespace picture {

// A Gerber or Excellon file as a document: read once into its objects, then drawn at any
// resolution by the raster rule of the Gerber layer, in the frame of its bounding box widened by
// the default margin. A drill file alone draws its drill map.
class GerberRenderer final {
public:
    // Throws base::Error for a malformed file ("Zeile 212: Blende D17 ist nicht definiert").
    explicit GerberRenderer(std::span<const std::uint8_t> bytes);

    // The 1-bit picture at dpi; throws
    // base::Error for a file that draws nothing or a picture beyond the picture cap, before
    // anything is allocated.
    Picture Render(int dpi) const;
    // The warning on an aperture too narrow to survive printing at dpi, or empty.
    std::string Notice(int dpi) const;

private:
    gerber::Layer layer_;
};

}  // namespace picture
