/*
 * Narrows a 64-bit picture size to int sides: each side is bounded first, then the bytes needed in
 * the given format are left to raster's check.
 */
#include "picture/PictureSize.h"

#include <limits>
#include <string>

#include "base/Error.h"
#include "raster/PictureLimit.h"

namespace picture {

PictureSize CheckDecodedSize(std::uint64_t width, std::uint64_t height,
                             raster::PixelFormat format) {
    // 2147483647 / 32 is 67108863, so a side that passes still fits an int when multiplied by 32.
    constexpr std::uint64_t kMaxSide = std::numeric_limits<int>::max() / 32;
    if (width > kMaxSide || height > kMaxSide) {
        throw base::Error("Das Bild ist zu groß (" + std::to_string(width) + " × " +
                          std::to_string(height) +
                          " Bildpunkte) und damit größer als die Grenze von 600 MB.");
    }
    const PictureSize size{static_cast<int>(width), static_cast<int>(height)};
    raster::CheckPictureSize(size.Width, size.Height, format);
    return size;
}

}  // namespace picture
