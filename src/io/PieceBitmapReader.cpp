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

// Writes stored rows of a black-and-white picture to their places: the pixels as they are, or
// inverted where the colour table puts white first (1 bits are white in a bitmap), and every bit
// and byte behind the last pixel white.
class MonoRowWriter final {
public:
    MonoRowWriter(const raster::BmpHeader& header, std::size_t stride)
        : stride_(stride),
          used_((static_cast<std::size_t>(header.width) + 7) / 8),
          tailWhite_(
              static_cast<std::uint8_t>(0xFF >> (header.width % 8 == 0 ? 8 : header.width % 8))),
          invert_(header.palette[0] == raster::kWhite) {}

    void Write(const std::uint8_t* stored, std::uint8_t* row) const {
        // The padding is at most three bytes: one store of the row's last four makes it white,
        // and the pixels written next take back whatever of it they cover.
        std::memset(row + stride_ - 4, 0xFF, 4);
        if (invert_) {
            for (std::size_t x = 0; x < used_; ++x) {
                row[x] = static_cast<std::uint8_t>(~stored[x]);
            }
        } else {
            std::memcpy(row, stored, used_);
        }
        row[used_ - 1] |= tailWhite_;
    }

private:
    std::size_t stride_;
    std::size_t used_;
    std::uint8_t tailWhite_;
    bool invert_;
};

// Each stored row goes straight to its place in a bitmap of which nothing else is written. The
// rows are taken in batches of what the source holds ready.
raster::Bitmap DecodeBlackAndWhite(const raster::BmpHeader& header, base::ByteSource& pixels,
                                   BitmapArena& arena) {
    raster::CheckPictureSize(header.width, header.height, raster::PixelFormat::Mono1);
    raster::Bitmap bmp = raster::Bitmap::Unwritten(
        header.width, header.height, raster::PixelFormat::Mono1,
        [&](std::size_t bytes) { return arena.Allocate(bytes, pixels.Remaining()); });
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    const MonoRowWriter writer(header, stride);
    int done = 0;
    while (done < header.height) {
        const std::span<const std::uint8_t> rows =
            pixels.TakeRecords(stride, static_cast<std::size_t>(header.height - done));
        for (std::size_t at = 0; at < rows.size(); at += stride, ++done) {
            writer.Write(rows.data() + at,
                         bmp.ScanLine(header.topDown ? done : header.height - 1 - done));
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
