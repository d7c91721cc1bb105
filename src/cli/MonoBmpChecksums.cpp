#include "cli/MonoBmpChecksums.h"

#include <libdeflate.h>

#include <algorithm>
#include <span>

#include "base/ByteWriter.h"
#include "io/PieceBitmapReader.h"
#include "raster/Bmp.h"
#include "raster/PictureLimit.h"

namespace cli {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The CRC-32 of zlib and PNG, continued over bytes; 0 is that of no bytes. libdeflate's takes
// the machine's carry-less multiply where there is one, many times as fast as a table.
std::uint32_t Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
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

// The rows the writer would put out for stored rows: 0 bits are black, and every bit and byte
// behind the last pixel is 0. Rows already in that form, as every layout file holds them, are
// checksummed as they lie, many at a time.
class WriterRows final {
public:
    WriterRows(const raster::BmpHeader& header, std::size_t stride)
        : stride_(stride),
          used_((static_cast<std::size_t>(header.width) + 7) / 8),
          tailMask_(header.width % 8 == 0 ? 0xFF : 0xFF << (8 - header.width % 8)),
          invert_(header.palette[0] == raster::kWhite),
          row_(stride) {}

    // crc continued over the writer's form of whole stored rows.
    std::uint32_t Checksum(std::uint32_t crc, std::span<const std::uint8_t> rows) {
        std::size_t inForm = 0;  // the rows before at that are in form and not yet checksummed
        for (std::size_t at = 0; at < rows.size(); at += stride_) {
            const std::span<const std::uint8_t> stored = rows.subspan(at, stride_);
            if (!invert_ && AlreadyInForm(stored)) {
                continue;
            }
            crc = Update(crc, rows.subspan(inForm, at - inForm));
            crc = Update(crc, Rewritten(stored));
            inForm = at + stride_;
        }
        return Update(crc, rows.subspan(inForm));
    }

private:
    bool AlreadyInForm(std::span<const std::uint8_t> stored) const {
        return (stored[used_ - 1] & ~tailMask_ & 0xFF) == 0 &&
               std::all_of(stored.begin() + static_cast<std::ptrdiff_t>(used_), stored.end(),
                           [](std::uint8_t byte) { return byte == 0; });
    }

    std::span<const std::uint8_t> Rewritten(std::span<const std::uint8_t> stored) {
        for (std::size_t i = 0; i < used_; ++i) {
            row_[i] = static_cast<std::uint8_t>(invert_ ? ~stored[i] : stored[i]);
        }
        row_[used_ - 1] &= tailMask_;
        std::fill(row_.begin() + static_cast<std::ptrdiff_t>(used_), row_.end(), 0);
        return row_;
    }

    std::size_t stride_;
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
    std::uint32_t crc = Update(
        0, WriterHeaders(header.width, header.height, static_cast<std::uint32_t>(imageSize)));
    WriterRows rows(header, stride);
    for (std::size_t done = 0; done < imageSize;) {
        const std::span<const std::uint8_t> batch =
            pixels.TakeRecords(stride, (imageSize - done) / stride);
        crc = rows.Checksum(crc, batch);
        done += batch.size();
    }
    pixels.Skip(header.pixelBytes - imageSize);
    return crc;
}

}  // namespace

std::uint32_t MonoBmpCrc32(const raster::Bitmap& bitmap) {
    std::uint32_t crc = 0;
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
