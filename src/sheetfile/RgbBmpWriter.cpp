/*
 * Converts the bitmap to 32-bit colour and streams it out as a BMP: 54 header bytes, then the rows
 * from the last to the first through one reused buffer. The stride sets both the length of that
 * buffer and the image size in the headers, so the two can't drift apart. The commit comes last,
 * after every row has been written.
 */
#include "sheetfile/RgbBmpWriter.h"

#include <cstdint>
#include <vector>

#include "base/ByteWriter.h"
#include "io/AtomicFile.h"

namespace sheetfile {

namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;

std::vector<std::uint8_t> Headers(int width, int height, std::uint64_t imageSize) {
    std::vector<std::uint8_t> out = {'B', 'M'};
    const std::uint64_t fileSize = kHeadersSize + imageSize;
    // The field has 32 bits: a size beyond them is stored as 0 instead of a wrapped,
    // plausible-looking number.
    base::AppendU32(out, fileSize > UINT32_MAX ? 0 : static_cast<std::uint32_t>(fileSize));
    base::AppendU32(out, 0);
    base::AppendU32(out, kHeadersSize);
    base::AppendU32(out, 40);
    base::AppendU32(out, static_cast<std::uint32_t>(width));
    base::AppendU32(out, static_cast<std::uint32_t>(height));
    base::AppendU16(out, 1);
    base::AppendU16(out, 24);
    base::AppendU32(out, 0);
    base::AppendU32(out, imageSize > UINT32_MAX ? 0 : static_cast<std::uint32_t>(imageSize));
    for (int i = 0; i < 4; ++i) {
        base::AppendU32(out, 0);  // resolution, colours used and important
    }
    return out;
}

}  // namespace

void WriteRgbBmpFile(const raster::Bitmap& bmp, const std::string& path) {
    const raster::Bitmap rgb = bmp.ConvertedTo(raster::PixelFormat::Rgb32);
    // BMP rows fill whole groups of four bytes: 5 pixels take 15 bytes and need a stride of 16.
    const std::size_t stride =
        static_cast<std::size_t>(raster::RowStride(static_cast<std::uint64_t>(rgb.Width()), 24));
    io::AtomicFile out(path);
    const std::vector<std::uint8_t> headers =
        Headers(rgb.Width(), rgb.Height(), std::uint64_t{stride} * rgb.Height());
    out.Write(headers);
    // The pixel loop sets only the first 3 * width bytes, so padding bytes keep this zero in every
    // row.
    std::vector<std::uint8_t> row(stride, 0);
    for (int y = rgb.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < rgb.Width(); ++x) {
            const raster::Color color = rgb.Pixel(x, y);
            row[3 * static_cast<std::size_t>(x)] = raster::BlueOf(color);
            row[3 * static_cast<std::size_t>(x) + 1] = raster::GreenOf(color);
            row[3 * static_cast<std::size_t>(x) + 2] = raster::RedOf(color);
        }
        out.Write(row);
    }
    out.Commit();
}

}  // namespace sheetfile
