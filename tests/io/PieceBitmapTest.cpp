/*
 * Checks how piece bitmaps get into memory when a layout is opened, and who keeps that memory
 * alive. The first test rewrites one BMP into equivalent forms, wraps each in a minimal body with
 * BodyWith, loads it and compares the result with what raster::ReadBmp makes of the same bytes.
 * The second places bitmaps in a BitmapArena, then destroys the arena and one bitmap before
 * comparing the remaining pixels. Fixed random seeds make each run use the same pictures.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "base/ByteWriter.h"
#include "io/BitmapArena.h"
#include "raster/Bmp.h"
#include "support/RandomBitmap.h"

using namespace io;
using namespace iotest;

namespace {

// The file header takes 14 bytes and the info header 40; two palette entries of 4 bytes each then
// put the pixels at 62.
constexpr std::size_t kPaletteAt = 54;
constexpr std::size_t kPixelsAt = 62;

// The BMP forms a black-and-white piece may be stored in, made from the writer's form.
Bytes WhiteFirst(Bytes bmp) {
    // Swapping the palette entries and inverting the pixel bits cancel out, so the picture stays
    // the same: 0xF0 with black first shows what 0x0F shows with white first.
    const std::uint8_t palette[] = {255, 255, 255, 0, 0, 0, 0, 0};
    std::memcpy(bmp.data() + kPaletteAt, palette, sizeof palette);
    for (std::size_t i = kPixelsAt; i < bmp.size(); ++i) {
        bmp[i] = static_cast<std::uint8_t>(~bmp[i]);
    }
    return bmp;
}

Bytes DirtyPadding(Bytes bmp, int width, std::size_t stride) {
    for (std::size_t row = kPixelsAt; row < bmp.size(); row += stride) {
        // Sets the bits behind the last pixel up to the end of the row. For width 13 and stride 4
        // these are bits 13 to 31: the second byte gains 0x07 and the last two become 0xFF. At
        // width 32 there is no padding and nothing changes.
        for (std::size_t x = static_cast<std::size_t>(width); x < stride * 8; ++x) {
            bmp[row + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return bmp;
}

Bytes TopDown(Bytes bmp, int height, std::size_t stride) {
    // A negative height, at offset 22 of the file, marks a BMP whose rows run from top to bottom.
    const std::int32_t negative = -height;
    std::memcpy(bmp.data() + 22, &negative, 4);
    // Reversing needs a copy of the rows, since writing in place would overwrite rows not yet
    // moved. With height 5, row 0 receives the former row 4.
    Bytes rows(bmp.begin() + kPixelsAt, bmp.end());
    for (int y = 0; y < height; ++y) {
        std::memcpy(bmp.data() + kPixelsAt + static_cast<std::size_t>(y) * stride,
                    rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride);
    }
    return bmp;
}

// A body whose board 1 holds one piece with this BMP, and nothing else.
Bytes BodyWith(const Bytes& bmp, int width, int height) {
    Bytes body;
    base::AppendU16(body, 1);
    for (const std::uint32_t value :
         {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 10000u, 10000u}) {
        base::AppendU32(body, value);
    }
    // The four flags, all off; the four floats after them complete the 36-byte head.
    body.insert(body.end(), {0, 0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        base::AppendF32(body, 1.0f);
    }
    body.push_back(0);  // no name
    body.insert(body.end(), bmp.begin(), bmp.end());
    // An empty board 2 as a 2-byte count, then three empty texts of one length byte each.
    body.insert(body.end(), {0, 0, 0, 0, 0});
    return body;
}

// Opening writes each form's rows straight into the piece's bitmap; the general BMP decoder is
// the judge of what that bitmap must hold, padding included.
TEST(PieceBitmap, EveryBlackAndWhiteFormOpensAsTheDecoderReadsIt) {
    std::mt19937 random(19);
    for (const int width : {1, 7, 8, 13, 32, 33, 64, 100}) {
        for (const int height : {1, 5}) {
            const raster::Bitmap art =
                testsupport::RandomBitmap(random, width, height, raster::PixelFormat::Mono1);
            Bytes writer;
            raster::AppendMonoBmp(art, writer);
            const std::size_t stride = art.Stride();
            const struct {
                const char* name;
                Bytes bmp;
            } forms[] = {
                {"writer", writer},
                {"white first", WhiteFirst(writer)},
                {"dirty padding", DirtyPadding(writer, width, stride)},
                {"top-down", TopDown(writer, height, stride)},
            };
            for (const auto& form : forms) {
                SCOPED_TRACE(std::string(form.name) + " " + std::to_string(width) + " x " +
                             std::to_string(height));
                std::size_t offset = 0;
                raster::Bitmap expected = raster::ReadBmp(form.bmp, offset);
                // The decoder's result is brought to Mono1, the format that loaded pieces have, so
                // that the raw rows can be compared too.
                expected.SetFormat(raster::PixelFormat::Mono1);
                const Layout loaded =
                    LoadFromBytes(LayoutFileBytes(BodyWith(form.bmp, width, height)));
                ASSERT_EQ(loaded.PlatineO.size(), 1u);
                const raster::Bitmap& bitmap = *loaded.PlatineO[0].Bitmap;
                ASSERT_TRUE(bitmap == expected);
                // Compares whole rows, including the bits beyond the width, so dirty padding from
                // the file must not reach the loaded bitmap unless the decoder's result has it
                // too.
                EXPECT_EQ(std::memcmp(bitmap.Bits(), expected.Bits(),
                                      stride * static_cast<std::size_t>(height)),
                          0)
                    << "padding differs";
            }
        }
    }
}

// Four 1 MB bitmaps fill the first 4 MB block and the fifth opens another. Each keeps its own
// pixels after the arena and the bitmaps around it are gone.
TEST(BitmapArena, BitmapsKeepTheirOwnMemoryAfterTheArenaAndTheirNeighbours) {
    std::mt19937 random(7);
    std::vector<raster::Bitmap> expected;
    std::vector<raster::Bitmap> placed;
    {
        BitmapArena arena;
        for (int i = 0; i < 5; ++i) {
            expected.push_back(
                testsupport::RandomBitmap(random, 8000, 1000, raster::PixelFormat::Mono1));
            // Unwritten leaves the pixels to be filled in afterwards. The callback takes the
            // memory from the arena: 1000 rows of 1000 bytes for each bitmap.
            placed.push_back(raster::Bitmap::Unwritten(
                8000, 1000, raster::PixelFormat::Mono1,
                [&arena](std::size_t bytes) { return arena.Allocate(bytes, 3u << 20); }));
        }
        // Filled once all five have their memory, so overlapping regions would overwrite one
        // another and fail the comparison below.
        for (int i = 0; i < 5; ++i) {
            std::memcpy(placed[i].Bits(), expected[i].Bits(), expected[i].Stride() * 1000);
        }
    }
    // The first bitmap shares its block with three that stay, so releasing it must not free that
    // block. Erasing the same index from expected keeps the pairs aligned.
    placed.erase(placed.begin());
    expected.erase(expected.begin());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(placed[i] == expected[i]) << i;
    }
}

}  // namespace
