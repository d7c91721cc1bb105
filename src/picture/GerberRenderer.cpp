#include "picture/GerberRenderer.h"

#include <string_view>

#include "gerber/Bounds.h"
#include "gerber/FileSyntax.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"

namespace picture {

GerberRenderer::GerberRenderer(std::span<const std::uint8_t> file, const std::string& fileName)
    : layer_(gerber::ReadLayer(
          std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), fileName)),
      fileName_(fileName) {}

Picture GerberRenderer::Render(int dpi) const {
    const gerber::RasterFrame frame =
        gerber::FrameFor(gerber::BoundsOf(layer_), dpi, gerber::kDefaultMargin, fileName_);
    return Picture{gerber::RasterizeLayer(layer_, frame), PictureResolution::Rendered(dpi)};
}

std::optional<std::string> GerberRenderer::Warning(int dpi) const {
    return gerber::NarrowApertureWarning(layer_, dpi);
}

}  // namespace picture
