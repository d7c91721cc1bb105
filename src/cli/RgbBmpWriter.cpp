/*
 * Writes a bitmap as an uncompressed 24-bit BMP. The picture is converted to 32-bit colour first,
 * so one pixel loop serves every source format. The headers go out first, then the rows one at a
 * time through a single reused buffer, so the file is never held in memory whole.
 */
#include "cli/RgbBmpWriter.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "raster/Error.h"

namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, as BMP fields are little-endian.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

std::vector<std::uint8_t> Headers(int width, int height, std::uint64_t imageSize) {
    std::vector<std::uint8_t> out = {'B', 'M'};
    const std::uint64_t fileSize = kHeadersSize + imageSize;
    // The field has 32 bits; a size that does not fit is written as 0 instead of a wrapped number.
    Put32(out, fileSize > UINT32_MAX ? 0 : static_cast<std::uint32_t>(fileSize));
    Put32(out, 0);
    Put32(out, kHeadersSize);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A positive height declares the rows bottom-up, which the row loop must match.
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageSize > UINT32_MAX ? 0 : static_cast<std::uint32_t>(imageSize));
    for (int i = 0; i < 4; ++i) {
        Put32(out, 0);  // resolution, colours used and important
    }
    return out;
}

}  // namespace

void WriteRgbBmpFile(const raster::Bitmap& bmp, const std::string& path) {
    const raster::Bitmap rgb = bmp.ConvertedTo(raster::PixelFormat::Rgb32);
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, giving a stride of
    // 16.
    const std::size_t stride = (static_cast<std::size_t>(rgb.Width()) * 3 + 3) / 4 * 4;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw raster::Error("Cannot create file " + path);
    }
    const std::vector<std::uint8_t> headers =
        Headers(rgb.Width(), rgb.Height(), std::uint64_t{stride} * rgb.Height());
    out.write(reinterpret_cast<const char*>(headers.data()),
              static_cast<std::streamsize>(headers.size()));
    // The zeros behind the last pixel survive as padding, since the loop writes only the first
    // three bytes per pixel.
    std::vector<std::uint8_t> row(stride, 0);
    for (int y = rgb.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < rgb.Width(); ++x) {
            const raster::Color color = rgb.Pixel(x, y);
            row[3 * static_cast<std::size_t>(x)] = raster::BlueOf(color);
            row[3 * static_cast<std::size_t>(x) + 1] = raster::GreenOf(color);
            row[3 * static_cast<std::size_t>(x) + 2] = raster::RedOf(color);
        }
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(stride));
    }
    // A failed write leaves the stream in its error state, so this one test covers the headers and
    // all rows.
    if (!out.flush()) {
        throw raster::Error("Stream write error");
    }
}
