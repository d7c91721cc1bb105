// Reads arbitrary bytes as a Gerber or Excellon file and rasterises what reads, at a resolution
// the first byte chooses, in the frame of its bounding box. The sanitizers watch the scanline
// fill; a pixel must never be written outside its bitmap.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Error.h"
#include "gerber/Bounds.h"
#include "gerber/FileSyntax.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const double dpi = 25 + (data[0] % 64) * 10;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const gerber::Layer layer = gerber::ReadLayer(text, "fuzz");
        const gerber::RasterFrame frame =
            gerber::FrameFor(gerber::BoundsOf(layer), dpi, gerber::kDefaultMargin, "fuzz");
        // Large pictures and many objects cost time without reaching new code.
        if (static_cast<std::uint64_t>(frame.Width) * frame.Height > (1u << 22) ||
            layer.Objects.size() * static_cast<std::uint64_t>(frame.Height) > (1u << 20)) {
            return 0;
        }
        gerber::RasterizeLayer(layer, frame);
    } catch (const base::Error&) {
    }
    return 0;
}
