/*
 * Checks the comparison functions on small bitmaps with a few known pixels or padding bits
 * changed. The bitmaps from White are 33 pixels wide, so pixel 32 shares byte 4 of its row with
 * the first seven padding bits, and bytes 5 to 7 are padding alone. Writing through ScanLine
 * reaches those bits, which have no pixel coordinates.
 */
#include "ImageDifference.h"

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {
namespace {

using raster::Bitmap;
using raster::PixelFormat;

// A 1-bit row of 33 pixels keeps 31 padding bits in its second 32-bit unit.
Bitmap White(PixelFormat format = PixelFormat::Mono1) {
    return Bitmap(33, 4, format);
}

// Every test of the tree leans on this comparison, so a difference it misses, or reports wrongly,
// would hide faults everywhere.
TEST(CompareImages, ReportsCountFirstPixelAndBox) {
    const struct {
        const char* what;
        std::function<void(Bitmap&)> change;
        const char* description;
    } cases[] = {
        {"nothing", [](Bitmap&) {}, "same"},
        {"one pixel", [](Bitmap& b) { b.SetPixel(32, 1, raster::kBlack); },
         "1 pixel differs within [32,1 .. 33,2), the first at (32, 1): got 0, want ffffff"},
        {"two pixels, the first in reading order",
         [](Bitmap& b) {
             // Set in the opposite order, so the first pixel reported must come from the scan and
             // not from the order of the changes.
             b.SetPixel(20, 3, raster::kBlack);
             b.SetPixel(4, 0, raster::kBlack);
         },
         "2 pixels differ within [4,0 .. 21,4), the first at (4, 0): got 0, want ffffff"},
        {"padding only", [](Bitmap& b) { b.ScanLine(2)[7] = 0; },
         "row padding differs in 1 row, the first row 2"},
        {"pixel and padding", [](Bitmap& b) { b.ScanLine(3)[4] = 0; },
         "1 pixel differs within [32,3 .. 33,4), the first at (32, 3): got 0, want ffffff; row "
         "padding differs in 1 row, the first row 3"},
    };
    for (const auto& c : cases) {
        Bitmap got = White();
        // Clearing byte 4 of a row blackens pixel 32 and seven padding bits at once, so the last
        // case must report both.
        c.change(got);
        const ImageDifference difference = CompareImages(got, White());
        EXPECT_EQ(difference.Describe(), c.description) << c.what;
        EXPECT_EQ(difference.Same(), std::string(c.description) == "same") << c.what;
    }
}

TEST(CompareImages, ComparesPixelsAcrossFormatsButNotSizes) {
    EXPECT_TRUE(CompareImages(White(), White(PixelFormat::Rgb32)).Same());
    Bitmap grey = White(PixelFormat::Indexed8);
    grey.SetPixel(0, 0, 0x808080);
    EXPECT_EQ(CompareImages(grey, White()).count, 1);
    EXPECT_EQ(CompareImages(Bitmap(33, 3), White(PixelFormat::Rgb32)).Describe(),
              "size 33x3 instead of 33x4");
}

TEST(CompareArea, ComparesTheShiftedArea) {
    Bitmap got = White();
    got.SetPixel(10, 2, raster::kBlack);
    Bitmap want(5, 5, PixelFormat::Mono1);
    want.SetPixel(1, 1, raster::kBlack);
    // Offset (9, 1) puts want's (1, 1) on got's (10, 2), the black pixel in both. With offset (8,
    // 1) it falls on got's white (9, 2), and got's black pixel meets want's white (2, 1): two
    // differences, the first at (1, 1).
    EXPECT_TRUE(CompareArea(got, want, {0, 0, 5, 2}, 9, 1).Same());
    const ImageDifference shifted = CompareArea(got, want, {0, 0, 5, 2}, 8, 1);
    EXPECT_EQ(shifted.count, 2);
    EXPECT_EQ(shifted.firstX, 1);
    EXPECT_EQ(shifted.firstY, 1);
}

TEST(MonoPaddingIsWhite, FindsAnyPaddingBitCleared) {
    EXPECT_TRUE(MonoPaddingIsWhite(White()));
    Bitmap last = White();
    // 0xFE clears bit 63, the last padding bit of the row.
    last.ScanLine(3)[7] = 0xFE;
    EXPECT_FALSE(MonoPaddingIsWhite(last));
    Bitmap first = White();
    first.ScanLine(0)[4] = 0xBF;  // the bit right after pixel 32
    EXPECT_FALSE(MonoPaddingIsWhite(first));
    EXPECT_TRUE(MonoPaddingIsWhite(White(PixelFormat::Rgb32)));
}

}  // namespace
}  // namespace testsupport
