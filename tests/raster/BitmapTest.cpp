#include <gtest/gtest.h>

#include "raster/Bitmap.h"
#include "raster/Error.h"

namespace raster {
namespace {

const PixelFormat kFormats[] = {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32};

TEST(Bitmap, NewAndResizedBitmapsAreWhite) {
    for (PixelFormat format : kFormats) {
        Bitmap bmp(13, 5, format);
        EXPECT_EQ(bmp.Stride() % 4, 0u);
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
    EXPECT_EQ(bmp.Stride(), 4u);
    EXPECT_EQ(bmp.ScanLine(0)[0], 0xFF);
    EXPECT_EQ(bmp.ScanLine(1)[0], 0x7F);
    EXPECT_EQ(bmp.ScanLine(1)[1], 0x7F);
}

TEST(Bitmap, RefusesSizesNoMemoryCanBack) {
    EXPECT_THROW(Bitmap(-1, 5), Error);
    EXPECT_THROW(Bitmap(100000, 100000, PixelFormat::Rgb32), Error);
}

}  // namespace
}  // namespace raster
