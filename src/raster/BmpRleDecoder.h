#pragma once

#include <cstdint>
#include <span>

#include "raster/Bitmap.h"
#include "raster/BmpHeader.h"

namespace raster {

// Decodes run-length compressed BMP pixels (4 and 8 bits per pixel) into an Rgb32 bitmap.
// Pixels the data skips (by a delta, an early end of line or end of bitmap) stay white; the end
// of the data counts as the end of the bitmap.
class BmpRleDecoder final {
public:
    // Run-length data can legitimately describe far more pixels than it has bytes, so the
    // image may hold at most this many pixels per byte of data (or kMinPixelLimit pixels,
    // whichever is more); that bounds what a small hostile file can make us allocate.
    static constexpr std::uint64_t kMaxPixelsPerByte = 1024;
    static constexpr std::uint64_t kMinPixelLimit = std::uint64_t{1} << 22;

    // Throws Error("Bitmap image is not valid") for runs above the last row, for undefined
    // colours, and for images larger than the limit above. Pixels right of the last column
    // are dropped: encoders write a row's padding as pixels too.
    static Bitmap Decode(const BmpHeader& header, std::span<const std::uint8_t> data);
};

}  // namespace raster
