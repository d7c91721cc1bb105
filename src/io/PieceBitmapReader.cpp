#include "io/PieceBitmapReader.h"

#include <cstring>
#include <utility>

#include "base/Error.h"
#include "raster/BmpPixelDecoder.h"
#include "raster/PictureLimit.h"

namespace io {

namespace {

bool BlackAndWhite(const raster::BmpHeader& header) {
    return header.DecodedFormat() == raster::PixelFormat::Mono1 && header.width > 0 &&
           header.height > 0;
}

// Each stored row goes straight to its place in the bitmap: 1 bits are white there, and the
// bits behind the last pixel are white as well.
raster::Bitmap DecodeBlackAndWhite(const raster::BmpHeader& header, base::ByteSource& pixels,
                                   BitmapArena& arena) {
    raster::CheckPictureSize(header.width, header.height, raster::PixelFormat::Mono1);
    raster::Bitmap bmp = raster::Bitmap::Unfilled(
        header.width, header.height, raster::PixelFormat::Mono1,
        [&](std::size_t bytes) { return arena.Allocate(bytes, pixels.Remaining()); });
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    const std::size_t used = (static_cast<std::size_t>(header.width) + 7) / 8;
    const int tail = header.width % 8;
    const bool whiteFirst = header.palette[0] == raster::kWhite;
    for (int i = 0; i < header.height; ++i) {
        const std::uint8_t* src = pixels.Take(stride).data();
        std::uint8_t* dst = bmp.ScanLine(header.topDown ? i : header.height - 1 - i);
        if (whiteFirst) {
            for (std::size_t x = 0; x < used; ++x) {
                dst[x] = static_cast<std::uint8_t>(~src[x]);
            }
        } else {
            std::memcpy(dst, src, used);
        }
        if (tail != 0) {
            dst[used - 1] |= static_cast<std::uint8_t>(0xFF >> tail);
        }
    }
    pixels.Skip(header.pixelBytes - stride * static_cast<std::size_t>(header.height));
    return bmp;
}

}  // namespace

std::shared_ptr<const raster::Bitmap> DecodePieceBitmap(const raster::BmpHeader& header,
                                                        base::ByteSource& pixels,
                                                        BitmapArena& arena) {
    if (BlackAndWhite(header)) {
        return std::make_shared<const raster::Bitmap>(DecodeBlackAndWhite(header, pixels, arena));
    }
    return DecodePieceBitmap(header, pixels);
}

std::shared_ptr<const raster::Bitmap> DecodePieceBitmap(const raster::BmpHeader& header,
                                                        base::ByteSource& pixels) {
    // Run-length data never gets this far: the body reader refuses it from its header.
    if (header.Rle()) {
        throw base::Error("Bitmap image is not valid");
    }
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    raster::Bitmap bmp = raster::BmpPixelDecoder::Decode(
        header, [&pixels, stride] { return pixels.Take(stride).data(); });
    pixels.Skip(header.pixelBytes - stride * static_cast<std::size_t>(header.height));
    bmp.SetFormat(raster::PixelFormat::Mono1);
    return std::make_shared<const raster::Bitmap>(std::move(bmp));
}

}  // namespace io
