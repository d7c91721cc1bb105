#include "picture/GerberRenderer.h"

#include <string_view>

#include "gerber/Bounds.h"
#include "gerber/FileSyntax.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"

namespace picture {

// The file's name is left out of the texts: PictureFile puts it in front of every failure.
GerberRenderer::GerberRenderer(std::span<const std::uint8_t> bytes)
    : layer_(gerber::ReadLayer(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "")) {}

Picture GerberRenderer::Render(int dpi) const {
    const gerber::RasterFrame frame =
        gerber::FrameFor(gerber::BoundsOf(layer_), dpi, gerber::kDefaultMargin, "");
    return Picture{gerber::RasterizeLayer(layer_, frame), PictureResolution::Rendered(dpi)};
}

std::string GerberRenderer::Notice(int dpi) const {
    return gerber::NarrowApertureWarning(layer_, dpi).value_or("");
}

}  // namespace picture
