#include "cli/MonoBmpChecksums.h"

#include <zlib.h>

#include <algorithm>
#include <span>

#include "base/ByteWriter.h"
#include "io/PieceBitmapReader.h"
#include "raster/Bmp.h"
#include "raster/PictureLimit.h"

namespace cli {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

// The file and information headers and the black-and-white colour table that the writer puts
// in front of the rows of a width x height bitmap.
Bytes WriterHeaders(int width, int height, std::uint32_t imageSize) {
    constexpr std::uint32_t kHeadersSize = 14 + 40 + 8;
    Bytes out = {'B', 'M'};
    base::AppendU32(out, kHeadersSize + imageSize);
    base::AppendU32(out, 0);
    base::AppendU32(out, kHeadersSize);
    const std::uint32_t info[] = {40, static_cast<std::uint32_t>(width),
                                  static_cast<std::uint32_t>(height)};
    for (const std::uint32_t value : info) {
        base::AppendU32(out, value);
    }
    base::AppendU16(out, 1);  // planes
    base::AppendU16(out, 1);  // bits per pixel
    const std::uint32_t rest[] = {0, imageSize, 0, 0, 2, 0, 0x00000000, 0x00FFFFFF};
    for (const std::uint32_t value : rest) {
        base::AppendU32(out, value);
    }
    return out;
}

// The rows the writer would put out for these stored rows: 0 bits are black, and every bit and
// byte behind the last pixel is 0.
class WriterRows final {
public:
    WriterRows(const raster::BmpHeader& header, std::size_t stride)
        : used_((static_cast<std::size_t>(header.width) + 7) / 8),
          tailMask_(header.width % 8 == 0 ? 0xFF : 0xFF << (8 - header.width % 8)),
          invert_(header.palette[0] == raster::kWhite),
          row_(stride) {}

    std::span<const std::uint8_t> Of(std::span<const std::uint8_t> stored) {
        if (!invert_ && AlreadyInForm(stored)) {
            return stored;
        }
        for (std::size_t i = 0; i < used_; ++i) {
            row_[i] = static_cast<std::uint8_t>(invert_ ? ~stored[i] : stored[i]);
        }
        row_[used_ - 1] &= tailMask_;
        std::fill(row_.begin() + static_cast<std::ptrdiff_t>(used_), row_.end(), 0);
        return row_;
    }

private:
    bool AlreadyInForm(std::span<const std::uint8_t> stored) const {
        return (stored[used_ - 1] & ~tailMask_ & 0xFF) == 0 &&
               std::all_of(stored.begin() + static_cast<std::ptrdiff_t>(used_), stored.end(),
                           [](std::uint8_t byte) { return byte == 0; });
    }

    std::size_t used_;
    std::uint8_t tailMask_;
    bool invert_;
    Bytes row_;
};

bool Streamable(const raster::BmpHeader& header) {
    return header.DecodedFormat() == raster::PixelFormat::Mono1 && !header.topDown &&
           header.width > 0 && header.height > 0;
}

// The rows come bottom-up, the order the writer puts them out in.
std::uint32_t StreamedCrc32(const raster::BmpHeader& header, base::ByteSource& pixels) {
    raster::CheckPictureSize(header.width, header.height, raster::PixelFormat::Mono1);
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    const std::size_t imageSize = stride * static_cast<std::size_t>(header.height);
    std::uint32_t crc =
        Update(static_cast<std::uint32_t>(crc32(0, Z_NULL, 0)),
               WriterHeaders(header.width, header.height, static_cast<std::uint32_t>(imageSize)));
    WriterRows rows(header, stride);
    for (int i = 0; i < header.height; ++i) {
        crc = Update(crc, rows.Of(pixels.Take(stride)));
    }
    pixels.Skip(header.pixelBytes - imageSize);
    return crc;
}

}  // namespace

std::uint32_t MonoBmpCrc32(const raster::Bitmap& bitmap) {
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, Z_NULL, 0));
    raster::WriteMonoBmp(bitmap,
                         [&crc](std::span<const std::uint8_t> bytes) { crc = Update(crc, bytes); });
    return crc;
}

std::shared_ptr<const raster::Bitmap> MonoBmpChecksums::Read(const raster::BmpHeader& header,
                                                             base::ByteSource& pixels) {
    if (Streamable(header)) {
        streamed_.push_back(StreamedCrc32(header, pixels));
        return nullptr;
    }
    streamed_.push_back(std::nullopt);
    return io::DecodePieceBitmap(header, pixels);
}

std::uint32_t MonoBmpChecksums::Of(std::size_t index, const model::TPart& part) const {
    const std::optional<std::uint32_t>& streamed = streamed_.at(index);
    return streamed ? *streamed : MonoBmpCrc32(*part.Bitmap);
}

}  // namespace cli
