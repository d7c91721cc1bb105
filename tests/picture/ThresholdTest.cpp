#include <gtest/gtest.h>

#include <random>

#include "picture/LumaLevels.h"
#include "picture/Threshold.h"
#include "support/ImageAssertions.h"
#include "support/RandomBitmap.h"

using namespace picture;

namespace {

TEST(Threshold, BrightnessAgainstPercent) {
    struct Case {
        raster::Color color;
        int percent;
        bool white;
    };
    // Grey 128 is 50.2 %, pure red 21.26 %, pure green 71.52 %, pure blue 7.22 %.
    const Case cases[] = {
        {raster::kWhite, 100, true}, {0xFEFEFE, 100, false}, {0xFEFEFE, 99, true},
        {0x808080, 50, true},        {0x808080, 51, false},  {raster::kRed, 21, true},
        {raster::kRed, 22, false},   {0x00FF00, 71, true},   {0x00FF00, 72, false},
        {0x0000FF, 7, true},         {0x0000FF, 8, false},   {raster::kBlack, 0, true},
        {raster::kBlack, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWhiteAt(c.color, c.percent), c.white)
            << std::hex << c.color << std::dec << " at " << c.percent << " %";
    }
}

// At 100 % the piece is what the copy into a 1-bit bitmap always made of a picture; below, each
// pixel follows its own brightness, for every format a picture comes in.
TEST(Threshold, CutOutMatchesPixelRuleOnRandomPictures) {
    std::mt19937 rng(14);
    for (const auto format :
         {raster::PixelFormat::Rgb32, raster::PixelFormat::Indexed8, raster::PixelFormat::Mono1}) {
        const raster::Bitmap picture = testsupport::RandomBitmap(rng, 77, 41, format);
        const raster::Bitmap mono = picture.ConvertedTo(raster::PixelFormat::Mono1);
        raster::Bitmap monoCrop(50, 30, raster::PixelFormat::Mono1);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 50; ++x) {
                monoCrop.SetPixel(x, y, mono.Pixel(x + 9, y + 5));
            }
        }
        EXPECT_PRED_FORMAT2(testsupport::SameImage, CutOutMono(picture, 9, 5, 58, 34, 100),
                            monoCrop);
        for (const int percent : {0, 1, 37, 50, 99}) {
            raster::Bitmap want(50, 30, raster::PixelFormat::Mono1);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 50; ++x) {
                    const bool white = IsWhiteAt(picture.Pixel(x + 9, y + 5), percent);
                    want.SetPixel(x, y, white ? raster::kWhite : raster::kBlack);
                }
            }
            EXPECT_PRED_FORMAT2(testsupport::SameImage, CutOutMono(picture, 9, 5, 58, 34, percent),
                                want)
                << "format " << static_cast<int>(format) << " at " << percent << " %";
        }
    }
}

// A rendered document keeps only brightness levels; every whole-percent threshold must still
// decide each colour as it would on the colour itself.
TEST(Threshold, LumaLevelsDecideAsTheColours) {
    std::mt19937 rng(1414);
    std::uniform_int_distribution<raster::Color> anyColor(0, 0xFFFFFF);
    std::vector<raster::Color> colors = {raster::kWhite, 0xFEFEFE, 0xFFFFFE, raster::kBlack};
    for (int grey = 0; grey < 256; ++grey) {
        colors.push_back(raster::MakeColor(grey, grey, grey));
    }
    for (int i = 0; i < 5000; ++i) {
        colors.push_back(anyColor(rng));
    }
    for (const raster::Color color : colors) {
        const raster::Color level = LumaLevelTable()[LumaLevelOf(color)];
        for (int percent = 0; percent <= 100; ++percent) {
            ASSERT_EQ(IsWhiteAt(level, percent), IsWhiteAt(color, percent))
                << std::hex << color << std::dec << " at " << percent << " %";
        }
    }
}

}  // namespace
