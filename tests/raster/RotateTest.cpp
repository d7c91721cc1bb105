/*
 * Checks quarter turns of bitmaps pixel by pixel, without relying on how the turn is computed.
 * Most tests build a picture and hand it to one helper, which turns it and compares sizes, format,
 * pixels and row padding. The last two tests state their expected values outright, so they do not
 * depend on the helper's formula. Random pictures come from fixed seeds.
 */
#include <gtest/gtest.h>

#include <random>

#include "raster/BitTranspose.h"
#include "raster/Bitmap.h"
#include "raster/Rotate.h"
#include "support/ImageAssertions.h"
#include "support/RandomBitmap.h"

namespace raster {
namespace {

using testsupport::RandomBitmap;

// Turns src and checks the result against the pixel rule; the padding after each row of a
// turned Mono1 image stays white.
void ExpectTurned(const Bitmap& src) {
    const Bitmap turned = RotateClockwise(src);
    // The sizes are checked first because the comparison below walks the turned size and reads src
    // at swapped coordinates. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(turned.Width(), src.Height());
    ASSERT_EQ(turned.Height(), src.Width());
    ASSERT_EQ(turned.Format(), src.Format());
    const int h = src.Height();
    // For a 3 x 2 source h is 2, so turned (1, 0) must equal source (0, 0).
    ASSERT_PRED_FORMAT1(testsupport::NoDifference,
                        testsupport::ComparePixels(
                            {0, 0, turned.Width(), turned.Height()},
                            [&](int x, int y) { return turned.Pixel(x, y); },
                            [&](int x, int y) { return src.Pixel(y, h - 1 - x); }))
        << src.Width() << "x" << h;
    ASSERT_TRUE(testsupport::MonoPaddingIsWhite(turned));
}

TEST(RotateClockwise, MatchesThePixelRuleOnRandomSizes) {
    std::mt19937 rng(4242);
    // Up to 150 gives none, one or two whole 64-pixel blocks plus a remainder.
    std::uniform_int_distribution<int> size(1, 150);
    for (PixelFormat format : {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        for (int n = 0; n < 40; ++n) {
            ExpectTurned(RandomBitmap(rng, size(rng), size(rng), format));
        }
    }
}

// The processor decides which transpose the 1-bit turn uses; each one the machine runs must turn
// whole and partial 64-pixel blocks alike.
TEST(RotateClockwise, EveryTransposeVariantTurnsTheSame) {
    struct Variant {
        TransposeVariant limit;
        bool runs;
    };
    const Variant variants[] = {{TransposeVariant::Narrow, true},
                                {TransposeVariant::Wide, CanTransposeWide()},
                                {TransposeVariant::Gfni, CanTransposeGfni()}};
    // 130 is two blocks and 2 pixels, 65 and 129 leave a single pixel over.
    const int sizes[][2] = {{64, 64}, {1, 130}, {130, 1}, {65, 129}, {200, 71}};
    std::mt19937 rng(64);
    for (const Variant& variant : variants) {
        if (!variant.runs) {
            continue;
        }
        // Named so that it lives until all sizes of this variant are turned.
        const TransposeVariantLimit limit(variant.limit);
        for (const auto& size : sizes) {
            SCOPED_TRACE(static_cast<int>(variant.limit));
            ExpectTurned(RandomBitmap(rng, size[0], size[1], PixelFormat::Mono1));
        }
    }
}

// A picture of its own colours keeps them.
TEST(RotateClockwise, KeepsAColourTable) {
    ColorTable colors{};
    colors[1] = kRed;
    colors[2] = 0x0000FF;
    // Both pixels are set below, so no unfilled content gets compared.
    Bitmap src = Bitmap::Unfilled(2, 1, colors);
    src.SetPixel(0, 0, kRed);
    src.SetPixel(1, 0, 0x0000FF);
    ExpectTurned(src);
}

TEST(RotateClockwise, TopLeftPixelEndsTopRight) {
    for (PixelFormat format : {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        Bitmap src(3, 2, format);
        src.SetPixel(0, 0, kBlack);
        const Bitmap turned = RotateClockwise(src);
        EXPECT_EQ(turned.Width(), 2);
        EXPECT_EQ(turned.Height(), 3);
        EXPECT_EQ(turned.Pixel(1, 0), kBlack);
        EXPECT_EQ(turned.Pixel(0, 0), kWhite);
        // This is the source's top right corner, (2, 0).
        EXPECT_EQ(turned.Pixel(1, 2), kWhite);
    }
}

// The sizes swap even without pixels: 0 x 5 becomes 5 x 0.
TEST(RotateClockwise, EmptyStaysEmpty) {
    const Bitmap turned = RotateClockwise(Bitmap(0, 5, PixelFormat::Mono1));
    EXPECT_EQ(turned.Width(), 5);
    EXPECT_EQ(turned.Height(), 0);
}

}  // namespace
}  // namespace raster
