/*
 * Pins down how a bitmap stores and reports its pixels: white after creation and resizing, rows
 * padded to four bytes, 1-bit rows with the leftmost pixel in the highest bit. Conversions between
 * the three formats, a picture's own colour table and the refusal of impossible sizes are checked
 * as well. The tests set pixels and read them back, looking at raw row bytes where the layout
 * itself matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/Error.h"
#include "raster/Bitmap.h"
#include "raster/Blit.h"

namespace raster {
namespace {

const PixelFormat kFormats[] = {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32};

TEST(Bitmap, NewAndResizedBitmapsAreWhite) {
    for (PixelFormat format : kFormats) {
        Bitmap bmp(13, 5, format);
        EXPECT_EQ(bmp.Stride() % 4, 0u);
        // The black pixel lies inside both the old and the new size, so its disappearance shows
        // that resizing drops the old contents.
        bmp.SetPixel(3, 2, kBlack);
        bmp.SetHeight(7);
        bmp.SetWidth(9);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 9; ++x) {
                ASSERT_EQ(bmp.Pixel(x, y), kWhite);
            }
        }
    }
}

TEST(Bitmap, BlackAndWhiteSurviveEveryConversion) {
    for (PixelFormat from : kFormats) {
        for (PixelFormat to : kFormats) {
            Bitmap bmp(10, 3, from);
            bmp.SetPixel(0, 0, kBlack);
            bmp.SetPixel(9, 2, kBlack);
            const Bitmap converted = bmp.ConvertedTo(to);
            EXPECT_EQ(converted.Pixel(0, 0), kBlack);
            EXPECT_EQ(converted.Pixel(9, 2), kBlack);
            EXPECT_EQ(converted.Pixel(1, 0), kWhite);
            EXPECT_EQ(converted.Pixel(9, 1), kWhite);
        }
    }
}

TEST(Bitmap, ToMonoOnlyPureWhiteStaysWhite) {
    Bitmap bmp(3, 1, PixelFormat::Rgb32);
    bmp.SetPixel(0, 0, 0xFEFFFF);
    bmp.SetPixel(1, 0, kRed);
    bmp.SetFormat(PixelFormat::Mono1);
    EXPECT_EQ(bmp.Pixel(0, 0), kBlack);
    EXPECT_EQ(bmp.Pixel(1, 0), kBlack);
    EXPECT_EQ(bmp.Pixel(2, 0), kWhite);
}

TEST(Bitmap, MonoRowsAreMsbFirstTopDown) {
    Bitmap bmp(9, 2, PixelFormat::Mono1);
    bmp.SetPixel(0, 1, kBlack);
    bmp.SetPixel(8, 1, kBlack);
    // Nine pixels need two bytes, rounded up to a stride of four. A cleared bit is black, so x = 0
    // and x = 8 each turn the top bit of their byte off and leave 0x7F; the other seven bits of
    // the second byte are padding and stay set.
    EXPECT_EQ(bmp.Stride(), 4u);
    EXPECT_EQ(bmp.ScanLine(0)[0], 0xFF);
    EXPECT_EQ(bmp.ScanLine(1)[0], 0x7F);
    EXPECT_EQ(bmp.ScanLine(1)[1], 0x7F);
}

// A picture of its own colours shows them through copies and conversions, and only an entry of
// pure white counts as white.
TEST(Bitmap, ColourTableStandsForItsColours) {
    // The braces zero the entries not set below, which makes them black; index 255 relies on that.
    ColorTable colors{};
    colors[0] = kWhite;
    colors[1] = 0xFEFFFF;
    colors[2] = kRed;
    const std::vector<Color> shown = {kWhite, 0xFEFFFF, kRed, kBlack};
    Bitmap bmp = Bitmap::Unfilled(4, 1, colors);
    const std::uint8_t indices[] = {0, 1, 2, 255};
    std::copy(indices, indices + 4, bmp.ScanLine(0));
    const auto pixels = [](const Bitmap& b) {
        std::vector<Color> row;
        for (int x = 0; x < b.Width(); ++x) {
            row.push_back(b.Pixel(x, 0));
        }
        return row;
    };
    EXPECT_EQ(pixels(bmp), shown);
    EXPECT_EQ(pixels(Bitmap(bmp)), shown);
    EXPECT_EQ(pixels(bmp.ConvertedTo(PixelFormat::Indexed8)), shown);
    EXPECT_EQ(pixels(bmp.ConvertedTo(PixelFormat::Rgb32)), shown);
    EXPECT_EQ(pixels(bmp.ConvertedTo(PixelFormat::Mono1)),
              (std::vector<Color>{kWhite, kBlack, kBlack, kBlack}));
    Bitmap mono(4, 1, PixelFormat::Mono1);
    // The copy must look indices up in the table as well: index 1 is not white, although it is
    // nearly so.
    BitBlt(mono, 0, 0, 4, 1, bmp, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(pixels(mono), (std::vector<Color>{kWhite, kBlack, kBlack, kBlack}));
    // A colour is stored as the nearest entry.
    bmp.SetPixel(3, 0, 0xF00000);
    // 0xF00000 is 15 away from the red of entry 2 in one channel, but 240 away from black.
    EXPECT_EQ(bmp.ScanLine(0)[3], 2);
    // Resizing gives the grey table back along with the white.
    bmp.SetSize(2, 1);
    EXPECT_EQ(pixels(bmp), (std::vector<Color>{kWhite, kWhite}));
    EXPECT_EQ(bmp.Colors()[128], 0x808080u);
}

TEST(Bitmap, RefusesSizesNoMemoryCanBack) {
    // A negative side, and 10000000000 pixels that would need 40 GB at four bytes each. Both must
    // arrive as base::Error, not as the standard library's own exception.
    EXPECT_THROW(Bitmap(-1, 5), base::Error);
    EXPECT_THROW(Bitmap(100000, 100000, PixelFormat::Rgb32), base::Error);
}

}  // namespace
}  // namespace raster
