#include "picture/RenderTarget.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "picture/LumaLevels.h"

namespace picture {

namespace {

// Rounded to the nearest pixel, as the sheet's sizes are: a page of a stated size comes out
// as close to it as whole pixels allow, neither a pixel short nor one over.
std::uint64_t Pixels(double inches, int dpi) {
    const double pixels = std::round(inches * dpi);
    // Beyond any bitmap, and refused as such; NaN ends here too.
    if (!(pixels < 1e12)) {
        return std::uint64_t{1} << 40;
    }
    return static_cast<std::uint64_t>(std::max(pixels, 1.0));
}

}  // namespace

Picture StartRendering(double widthInches, double heightInches, int dpi) {
    const PictureSize size = CheckDecodedSize(Pixels(widthInches, dpi), Pixels(heightInches, dpi),
                                              raster::PixelFormat::Indexed8);
    return Picture{raster::Bitmap::Unfilled(size.Width, size.Height, LumaLevelTable()),
                   PictureResolution::Rendered(dpi)};
}

int BandRows(int width) {
    constexpr std::int64_t kBandBytes = 32 << 20;
    return static_cast<int>(
        std::clamp<std::int64_t>(kBandBytes / (4 * std::int64_t{width}), 1, 4096));
}

void StoreBand(const QImage& band, raster::Bitmap& target, int top, int rows) {
    const QImage rgb =
        band.format() == QImage::Format_RGB32 || band.format() == QImage::Format_ARGB32
            ? band
            : band.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(rgb.width(), target.Width());
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* to = target.ScanLine(top + y);
        int x = 0;
        if (y < rgb.height()) {
            const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (; x < width; ++x) {
                to[x] = LumaLevelOf(from[x] & 0xFFFFFF);
            }
        }
        // What a renderer leaves out of the asked band stays white paper.
        std::fill(to + x, to + target.Width(), std::uint8_t{255});
    }
}

}  // namespace picture
