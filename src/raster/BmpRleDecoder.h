#pragma once

#include <cstdint>
#include <span>

#include "raster/Bitmap.h"
#include "raster/BmpHeader.h"

namespace raster {

// Decodes run-length compressed BMP pixels (4 and 8 bits per pixel) into an Indexed8 bitmap with
// the file's colours, or into Rgb32 when the colour table has no room for white. Pixels the data
// skips (by a delta, an early end of line or end of bitmap) stay white; data that stops between
// two codes ends the bitmap as an end-of-bitmap code would.
class BmpRleDecoder final {
public:
    // Throws Error("Stream read error") when the data ends inside a code, Error("Bitmap image is
    // not valid") for runs above the last row and for undefined colours, and the error of
    // CheckPictureSize, before allocating, for a picture that would take too much memory.
    // Pixels right of the last column are dropped: encoders write a row's padding as pixels too.
    static Bitmap Decode(const BmpHeader& header, std::span<const std::uint8_t> data);
};

}  // namespace raster
