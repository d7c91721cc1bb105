#pragma once

#include <optional>
#include <span>
#include <string>

#include "gerber/Layer.h"
#include "picture/Picture.h"

namespace picture {

// A Gerber or Excellon file read into its objects, drawn as a 1-bit picture at a chosen
// resolution: the layer's exact extent with the default margin around it. The drawing is our
// own bounded code (the frame is checked against the picture cap before anything is
// allocated), so it runs in the program itself.
class GerberRenderer final {
public:
    // Throws base::Error naming the file and line when the file is malformed.
    GerberRenderer(std::span<const std::uint8_t> file, const std::string& fileName);

    // Throws base::Error when the layer draws nothing or is too large at that resolution.
    Picture Render(int dpi) const;
    // The warning about apertures too narrow to survive printing at dpi; none when all are wide.
    std::optional<std::string> Warning(int dpi) const;

private:
    gerber::Layer layer_;
    std::string fileName_;
};

}  // namespace picture
