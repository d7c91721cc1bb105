#pragma once

#include <cstdint>

#include "raster/Bitmap.h"

namespace picture {

// Refuses, before anything is decoded, a picture of width x height pixels whose bitmap in the
// format would take more than the decoding limit, with the same message as raster's check; sides
// beyond what a bitmap can hold are refused the same way. Returns the sides as a bitmap takes
// them. A side of 0 is left to the decoders, which call it damage.
struct PictureSize final {
    int Width;
    int Height;
};
PictureSize CheckDecodedSize(std::uint64_t width, std::uint64_t height, raster::PixelFormat format);

}  // namespace picture
