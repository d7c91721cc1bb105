/*
 * Sets the unused low bits of each row's last byte to 1 and leaves the pixels before them alone.
 */
#include "picture/MonoPadding.h"

#include <cstdint>

namespace picture {

void WhitenMonoPadding(raster::Bitmap& bitmap) {
    const int used = bitmap.Width() % 8;
    if (bitmap.Format() != raster::PixelFormat::Mono1 || used == 0) {
        return;
    }
    const int last = bitmap.Width() / 8;
    // At width 10, used is 2 and the mask 0x3F spares the two leftmost pixels.
    const auto mask = static_cast<std::uint8_t>(0xFF >> used);
    for (int y = 0; y < bitmap.Height(); ++y) {
        bitmap.ScanLine(y)[last] |= mask;
    }
}

}  // namespace picture
