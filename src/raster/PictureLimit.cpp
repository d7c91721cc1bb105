/*
 * Refuses a picture from its dimensions and format alone, by row stride times height.
 */
#include "raster/PictureLimit.h"

#include <string>

#include "base/Error.h"

namespace raster {

void CheckPictureSize(int width, int height, PixelFormat format) {
    // Widened before multiplying, as 40000 x 40000 pixels at four bytes make 6.4 billion bytes,
    // more than 32 bits hold.
    const std::uint64_t bytes = static_cast<std::uint64_t>(Bitmap::StrideFor(width, format)) *
                                static_cast<std::uint64_t>(height);
    if (bytes > kMaxPictureBytes) {
        throw base::Error("Das Bild ist zu groß (" + std::to_string(width) + " × " +
                          std::to_string(height) +
                          " Bildpunkte) und damit größer als die Grenze von 600 MB.");
    }
}

}  // namespace raster
