#include "raster/Rotate.h"

#include <cstring>

#include "raster/MonoRotation.h"

namespace raster {

namespace {

// Other formats move whole pixels: target row y is source column y read from the bottom up.
void RotateBytes(const Bitmap& src, Bitmap& dst) {
    const std::size_t bytes = static_cast<std::size_t>(Bitmap::BitsPerPixel(src.Format()) / 8);
    const int h = src.Height();
    for (int y = 0; y < dst.Height(); ++y) {
        std::uint8_t* out = dst.ScanLine(y);
        const std::size_t column = static_cast<std::size_t>(y) * bytes;
        for (int x = 0; x < h; ++x, out += bytes) {
            std::memcpy(out, src.ScanLine(h - 1 - x) + column, bytes);
        }
    }
}

}  // namespace

Bitmap RotateClockwise(const Bitmap& src) {
    // Both turns write every pixel of the result (the 1-bit one its row padding too), so
    // clearing it first would only touch the whole picture once more.
    const bool mono = src.Format() == PixelFormat::Mono1;
    Bitmap dst = Bitmap::UnfilledLike(src, src.Height(), src.Width());
    if (dst.Empty()) {
        return dst;
    }
    if (mono) {
        MonoRotation(src, dst).Run();
    } else {
        RotateBytes(src, dst);
    }
    return dst;
}

}  // namespace raster
