#include <gtest/gtest.h>

#include <random>

#include "RandomBitmap.h"
#include "raster/Bitmap.h"
#include "raster/Rotate.h"

namespace raster {
namespace {

using testing::RandomBitmap;

TEST(RotateClockwise, MatchesThePixelRuleOnRandomSizes) {
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> size(1, 150);
    for (PixelFormat format : {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        for (int n = 0; n < 40; ++n) {
            const Bitmap src = RandomBitmap(rng, size(rng), size(rng), format);
            const Bitmap turned = RotateClockwise(src);
            ASSERT_EQ(turned.Width(), src.Height());
            ASSERT_EQ(turned.Height(), src.Width());
            ASSERT_EQ(turned.Format(), format);
            const int h = src.Height();
            for (int y = 0; y < turned.Height(); ++y) {
                for (int x = 0; x < turned.Width(); ++x) {
                    ASSERT_EQ(turned.Pixel(x, y), src.Pixel(y, h - 1 - x))
                        << src.Width() << "x" << h << " at (" << x << ", " << y << ")";
                }
            }
            // The padding after each row of a turned Mono1 image stays white.
            if (format == PixelFormat::Mono1) {
                for (int y = 0; y < turned.Height(); ++y) {
                    for (std::size_t bit = turned.Width(); bit < turned.Stride() * 8; ++bit) {
                        ASSERT_TRUE((turned.ScanLine(y)[bit / 8] >> (7 - bit % 8)) & 1);
                    }
                }
            }
        }
    }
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
        EXPECT_EQ(turned.Pixel(1, 2), kWhite);
    }
}

TEST(RotateClockwise, EmptyStaysEmpty) {
    const Bitmap turned = RotateClockwise(Bitmap(0, 5, PixelFormat::Mono1));
    EXPECT_EQ(turned.Width(), 5);
    EXPECT_EQ(turned.Height(), 0);
}

}  // namespace
}  // namespace raster
