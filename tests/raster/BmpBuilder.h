#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace raster {

// Assembles a BMP file from chosen header fields, for tests that need damaged or unusual files.
struct BmpBuilder {
    std::array<std::uint8_t, 2> magic = {'B', 'M'};
    std::uint32_t headerSize = 40;
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 2;
    std::vector<std::uint32_t> masks;  // inside a header of 52 bytes or more, else after it
    std::vector<std::uint32_t> palette = {0x0000FF, 0xFF0000};  // blue, red
    std::vector<std::uint8_t> pixels = {0, 1, 1, 0, 1, 1, 0, 0};
    std::int64_t offBits = -1;  // -1: right behind the colour table

    std::vector<std::uint8_t> Bytes() const;
};

}  // namespace raster
