/*
 * Compares ReadBmpImage with a simple second decoder on 300 small random uncompressed pictures.
 * The depths take turns, 50 rounds each, while width, height, row order, colours and pixel bytes
 * are random. Each pixel of the result is checked against ReferencePixel, which works directly on
 * the builder's fields and not on the assembled file.
 */
#include <gtest/gtest.h>

#include <random>

#include "BmpBuilder.h"
#include "raster/Bmp.h"

namespace raster {
namespace {

// Plain per-pixel decoding of an uncompressed file of the given depth, read the way the format
// defines it: the reference the row converters must match.
Color ReferencePixel(const BmpBuilder& file, int x, int storedRow) {
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, rounded up to
    // 128, so 16 bytes.
    const std::size_t stride = (static_cast<std::size_t>(file.width) * file.bitCount + 31) / 32 * 4;
    const std::uint8_t* row = file.pixels.data() + storedRow * stride;
    const std::size_t bit = static_cast<std::size_t>(x) * file.bitCount;
    const std::uint8_t* p = row + bit / 8;
    switch (file.bitCount) {
        case 1:
        case 4:
        case 8: {
            // The leftmost pixel is in the highest bits. For x = 5 at 4 bits, bit is 20, so p is
            // byte 2 and the shift is 8 - 4 - 4 = 0: the low half.
            const int index = (p[0] >> (8 - file.bitCount - bit % 8)) & ((1 << file.bitCount) - 1);
            return file.palette[index] & 0xFFFFFF;
        }
        case 16: {
            const int v = p[0] | (p[1] << 8);
            // Repeating the top bits below widens 5 bits to the full range: 31 becomes 255, 16
            // becomes 132.
            const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
            return MakeColor(static_cast<std::uint8_t>(r << 3 | r >> 2),
                             static_cast<std::uint8_t>(g << 3 | g >> 2),
                             static_cast<std::uint8_t>(b << 3 | b >> 2));
        }
        default:
            return MakeColor(p[2], p[1], p[0]);
    }
}

TEST(BmpRandom, RowConvertersMatchPlainDecoding) {
    // The fixed seed gives the same pictures in each run, so a failure can be repeated.
    std::mt19937 random(20261215);
    const std::uint16_t depths[] = {1, 4, 8, 16, 24, 32};
    for (int round = 0; round < 300; ++round) {
        BmpBuilder file;
        file.bitCount = depths[round % 6];
        file.width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 5);
        file.height = random() % 2 ? height : -height;
        file.colorsUsed = 0;
        file.palette.clear();
        if (file.bitCount <= 8) {
            for (int i = 0; i < (1 << file.bitCount); ++i) {
                // The table covers each index the random pixels can form. The top byte is random
                // as well and must not reach the colour.
                file.palette.push_back(random());
            }
            if (file.bitCount == 1 && round % 4 == 1) {
                file.palette = {0xFFFFFF, 0x000000};  // read as Mono1
            }
        }
        const std::size_t stride =
            (static_cast<std::size_t>(file.width) * file.bitCount + 31) / 32 * 4;
        file.pixels.resize(stride * height);
        for (std::uint8_t& byte : file.pixels) {
            byte = static_cast<std::uint8_t>(random());
        }
        const Bitmap bmp = ReadBmpImage(file.Bytes());
        ASSERT_EQ(bmp.Width(), file.width);
        ASSERT_EQ(bmp.Height(), height);
        for (int y = 0; y < height; ++y) {
            // Positive heights store the bottom row first: of 3 rows, y = 0 is stored row 2.
            const int stored = file.height < 0 ? y : height - 1 - y;
            for (int x = 0; x < file.width; ++x) {
                ASSERT_EQ(bmp.Pixel(x, y), ReferencePixel(file, x, stored))
                    << file.bitCount << " bits, " << file.width << " wide, pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace raster
