#include "cli/MonoPngWriter.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "cli/PackedMonoRows.h"

namespace cli {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Length, type, data and the CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5],
              const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc =
        crc32(crc32(0, nullptr, 0), out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    Put32(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> Header(const raster::Bitmap& bitmap) {
    std::vector<std::uint8_t> data;
    Put32(data, static_cast<std::uint32_t>(bitmap.Width()));
    Put32(data, static_cast<std::uint32_t>(bitmap.Height()));
    // Bit depth 1, greyscale (1 = white), deflate, adaptive filtering, no interlace.
    data.insert(data.end(), {1, 0, 0, 0, 0});
    return data;
}

std::vector<std::uint8_t> PhysicalSize(int dpi) {
    const auto perMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    std::vector<std::uint8_t> data;
    Put32(data, perMetre);
    Put32(data, perMetre);
    data.push_back(1);  // the unit is the metre
    return data;
}

}  // namespace

void WriteMonoPngFile(const raster::Bitmap& bitmap, int dpi, const std::string& path) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", Header(bitmap));
    PutChunk(png, "pHYs", PhysicalSize(dpi));
    // Filter type 0 (none) before every row: 1-bit artwork gains nothing from prediction.
    PutChunk(png, "IDAT", ZlibCompress(PackedMonoRows(bitmap, true)));
    PutChunk(png, "IEND", {});
    WriteFileBytes(path, png);
}

}  // namespace cli
