#include "raster/LineWidth.h"

#include <cstdlib>

#include "base/Error.h"
#include "raster/InkGrowth.h"

namespace raster {

double LineWidthRadius(int micrometres, std::uint32_t pixelsPerMetre) {
    return std::abs(micrometres) * 1e-6 * pixelsPerMetre;
}

Bitmap CompensateLineWidth(const Bitmap& mono, int micrometres, std::uint32_t pixelsPerMetreX,
                           std::uint32_t pixelsPerMetreY) {
    if (mono.Format() != PixelFormat::Mono1) {
        throw base::Error("Line width needs a 1-bit bitmap");
    }
    if (std::abs(micrometres) > kMaxLineWidthChange) {
        throw base::Error("Line width change out of range");
    }
    const InkDisk disk(LineWidthRadius(micrometres, pixelsPerMetreX),
                       LineWidthRadius(micrometres, pixelsPerMetreY), mono.Width(), mono.Height());
    if (micrometres == 0 || disk.IsSinglePixel() || mono.Empty()) {
        return mono;
    }
    return GrowInk(mono, disk, micrometres > 0 ? Ink::Black : Ink::White);
}

}  // namespace raster
