#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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

// Pieces of every width and start, from greys in the grey table, greys of a table of their own
// with white and black mixed, colours and 1-bit pictures: rows packed many pixels at a time
// must still give each pixel its own rule and keep the padding behind the last pixel white.
TEST(Threshold, CutOutOfEveryWidthAndStartFollowsEachPixel) {
    std::mt19937 rng(1400);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<raster::Color> anyColor(0, 0xFFFFFF);
    raster::ColorTable mixed;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = i % 3 == 0 ? raster::kWhite : anyColor(rng);
    }
    constexpr int kWidth = 131;
    constexpr int kHeight = 4;
    std::vector<raster::Bitmap> pictures = {
        raster::Bitmap::Unfilled(kWidth, kHeight, raster::PixelFormat::Indexed8),
        raster::Bitmap::Unfilled(kWidth, kHeight, mixed),
        testsupport::RandomBitmap(rng, kWidth, kHeight, raster::PixelFormat::Rgb32),
        testsupport::RandomBitmap(rng, kWidth, kHeight, raster::PixelFormat::Mono1)};
    for (int p = 0; p < 2; ++p) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Every grey near the thresholds' edges, pure white and black among them.
                pictures[p].ScanLine(y)[x] = static_cast<std::uint8_t>(x % 4 == 0   ? 255
                                                                       : x % 4 == 1 ? 0
                                                                                    : anyByte(rng));
            }
        }
    }
    struct Crop {
        int left;
        int width;
    };
    const Crop crops[] = {{0, kWidth}, {0, 1},  {3, 1},   {5, 7},  {8, 8},
                          {8, 16},     {1, 17}, {16, 33}, {9, 64}, {2, 129}};
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const raster::Bitmap& picture = pictures[p];
        for (const Crop& crop : crops) {
            for (const int percent : {0, 1, 8, 50, 98, 99, 100}) {
                raster::Bitmap want(crop.width, kHeight - 1, raster::PixelFormat::Mono1);
                for (int y = 0; y < want.Height(); ++y) {
                    for (int x = 0; x < crop.width; ++x) {
                        const bool white = IsWhiteAt(picture.Pixel(crop.left + x, y + 1), percent);
                        want.SetPixel(x, y, white ? raster::kWhite : raster::kBlack);
                    }
                }
                const raster::Bitmap piece = CutOutMono(
                    picture, crop.left, 1, crop.left + crop.width - 1, kHeight - 1, percent);
                ASSERT_EQ(piece.Stride(), want.Stride());
                const std::size_t bytes = want.Stride() * static_cast<std::size_t>(want.Height());
                EXPECT_TRUE(std::equal(want.Bits(), want.Bits() + bytes, piece.Bits()))
                    << "picture " << p << ", left " << crop.left << ", width " << crop.width
                    << " at " << percent << " %";
            }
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
