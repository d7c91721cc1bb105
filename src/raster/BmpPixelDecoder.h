#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "raster/Bitmap.h"
#include "raster/BmpHeader.h"

namespace raster {

// Turns uncompressed BMP pixel rows (1, 4, 8, 16, 24 or 32 bits, any row order, bit-field masks)
// into a bitmap of the header's DecodedFormat: Mono1 for black-and-white 1-bit images, Indexed8
// with the file's colours for other images of up to 8 bits, Rgb32 for everything else.
class BmpPixelDecoder final {
public:
    // pixels must hold header.Stride() x header.height bytes. Throws Error("Bitmap image is not
    // valid") when a pixel names a colour the table does not have, and the error of
    // CheckPictureSize, before allocating, for a picture that would take too much memory.
    // Pixels with an alpha mask are laid over white, unless every alpha value is 0.
    static Bitmap Decode(const BmpHeader& header, std::span<const std::uint8_t> pixels);

    // Gives the next stored row of header.Stride() bytes on each call, in the file's order.
    using RowSource = std::function<const std::uint8_t*()>;
    // Decodes rows as the source delivers them, so they need not be in memory all at once.
    static Bitmap Decode(const BmpHeader& header, const RowSource& nextRow);

private:
    static Bitmap Decode(const BmpHeader& header, const RowSource& nextRow, bool withAlpha);
};

}  // namespace raster
