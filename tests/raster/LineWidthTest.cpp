#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "LineWidthReference.h"
#include "base/Error.h"
#include "raster/InkDisk.h"
#include "raster/LineWidth.h"
#include "support/ImageAssertions.h"
#include "support/RandomBitmap.h"

namespace raster {
namespace {

using testsupport::MonoPaddingIsWhite;
using testsupport::ReferenceLineWidth;
using testsupport::SameImage;

constexpr std::uint32_t k1200Dpi = 47244;  // pixels per metre

// Black rectangles of random size on white, `count` of them: artwork with wide areas, thin
// tracks and gaps, so that both growing and shrinking leave something to compare.
Bitmap Artwork(std::mt19937& rng, int width, int height, int count) {
    Bitmap bitmap(width, height, PixelFormat::Mono1);
    std::uniform_int_distribution<int> x(0, width - 1);
    std::uniform_int_distribution<int> y(0, height - 1);
    std::uniform_int_distribution<int> side(1, 24);
    for (int i = 0; i < count; ++i) {
        const int left = x(rng);
        const int top = y(rng);
        const int right = std::min(width, left + side(rng));
        const int bottom = std::min(height, top + side(rng));
        for (int py = top; py < bottom; ++py) {
            for (int px = left; px < right; ++px) {
                bitmap.SetPixel(px, py, kBlack);
            }
        }
    }
    return bitmap;
}

struct RandomCase {
    int width;
    int height;
    int micrometres;
    std::uint32_t ppmX;
    std::uint32_t ppmY;
};

// Widths on both sides of the 64-pixel words, radii from under two pixels to more than a word,
// round and elliptic (different resolutions across and down).
const RandomCase kRandomCases[] = {
    {1, 9, 100, k1200Dpi, k1200Dpi},     {63, 40, 100, k1200Dpi, k1200Dpi},
    {64, 33, -100, k1200Dpi, k1200Dpi},  {65, 47, 200, k1200Dpi, k1200Dpi},
    {130, 70, -200, k1200Dpi, k1200Dpi}, {200, 60, 40, k1200Dpi, k1200Dpi},
    {129, 50, -40, k1200Dpi, k1200Dpi},  {97, 81, 150, 23622, 47244},
    {150, 90, -150, 47244, 23622},       {300, 40, 200, 400000, 80000},
    {260, 50, -200, 400000, 80000},      {70, 5, 200, 47244, 1000000},
    {128, 64, 5, 400000, 400000},        {77, 31, -5, 400000, 400000},
};

TEST(LineWidthTest, MatchesTheReferenceOnRandomArtwork) {
    std::mt19937 rng(29);
    int compared = 0;
    for (const RandomCase& c : kRandomCases) {
        for (const int count : {c.width * c.height / 400 + 1, c.width * c.height / 40 + 1}) {
            const Bitmap mono = Artwork(rng, c.width, c.height, count);
            const Bitmap got = CompensateLineWidth(mono, c.micrometres, c.ppmX, c.ppmY);
            const Bitmap want = ReferenceLineWidth(mono, c.micrometres, c.ppmX, c.ppmY);
            SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.micrometres
                                              << " um, " << count << " boxes");
            EXPECT_PRED_FORMAT2(SameImage, got, want);
            EXPECT_TRUE(MonoPaddingIsWhite(got));
            ++compared;
        }
        // Noise of single pixels and short runs meets every neighbourhood.
        const Bitmap noise = testsupport::RandomBitmap(rng, c.width, c.height, PixelFormat::Mono1);
        EXPECT_PRED_FORMAT2(SameImage, CompensateLineWidth(noise, c.micrometres, c.ppmX, c.ppmY),
                            ReferenceLineWidth(noise, c.micrometres, c.ppmX, c.ppmY));
        ++compared;
    }
    EXPECT_EQ(compared, 3 * static_cast<int>(std::size(kRandomCases)));
}

// The width in pixels of the black run through (x, y) along the row.
int RunAcross(const Bitmap& bitmap, int x, int y) {
    int left = x;
    int right = x;
    while (left > 0 && bitmap.Pixel(left - 1, y) == kBlack) {
        --left;
    }
    while (right + 1 < bitmap.Width() && bitmap.Pixel(right + 1, y) == kBlack) {
        ++right;
    }
    return bitmap.Pixel(x, y) == kBlack ? right - left + 1 : 0;
}

// A 24-pixel track at 1200 dpi (0.508 mm): 100 um is 4.72 pixels, so each edge moves by four
// whole pixels; 200 um is 9.45 pixels, nine; 40 um is 1.89, one; 20 um, under a pixel, none.
TEST(LineWidthTest, MovesEachEdgeOfATrackByTheWholePixelsOfTheRadius) {
    Bitmap track(200, 60, PixelFormat::Mono1);
    for (int y = 0; y < 60; ++y) {
        for (int x = 88; x < 112; ++x) {
            track.SetPixel(x, y, kBlack);
        }
    }
    const struct {
        int micrometres;
        int width;
    } cases[] = {{0, 24}, {100, 32}, {-100, 16}, {200, 42}, {-200, 6}, {20, 24}, {-40, 22}};
    for (const auto& c : cases) {
        const Bitmap changed = CompensateLineWidth(track, c.micrometres, k1200Dpi, k1200Dpi);
        EXPECT_EQ(RunAcross(changed, 100, 30), c.width) << c.micrometres << " um";
    }
}

TEST(LineWidthTest, DiskFollowsTheEuclideanRule) {
    const InkDisk circle(5.0, 5.0, 100, 100);
    EXPECT_TRUE(circle.Covers(3, 4));
    EXPECT_TRUE(circle.Covers(-5, 0));
    EXPECT_FALSE(circle.Covers(4, 4));
    EXPECT_FALSE(circle.Covers(5, 1));
    EXPECT_EQ(circle.Reach(), 5);
    EXPECT_EQ(circle.HalfWidth(-4), 3);
    // Twice the resolution across: twice the pixels across for the same distance.
    const InkDisk ellipse(10.0, 5.0, 100, 100);
    EXPECT_TRUE(ellipse.Covers(6, 4));
    EXPECT_FALSE(ellipse.Covers(7, 4));
    EXPECT_TRUE(InkDisk(0.9, 0.9, 10, 10).IsSinglePixel());
}

TEST(LineWidthTest, TellsWhetherAnyBlackIsLeft) {
    for (const int width : {1, 63, 64, 65, 130}) {
        Bitmap mono(width, 3, PixelFormat::Mono1);
        EXPECT_FALSE(AnyBlack(mono)) << width;
        mono.SetPixel(width - 1, 2, kBlack);
        EXPECT_TRUE(AnyBlack(mono)) << width;
        // A thin line shrunk by more than half its width is gone.
        EXPECT_FALSE(AnyBlack(CompensateLineWidth(mono, -200, k1200Dpi, k1200Dpi))) << width;
    }
}

TEST(LineWidthTest, RefusesWhatItCannotChange) {
    const Bitmap colour(4, 4, PixelFormat::Rgb32);
    EXPECT_THROW(CompensateLineWidth(colour, 100, k1200Dpi, k1200Dpi), base::Error);
    const Bitmap mono(4, 4, PixelFormat::Mono1);
    EXPECT_THROW(CompensateLineWidth(mono, 201, k1200Dpi, k1200Dpi), base::Error);
    EXPECT_THROW(CompensateLineWidth(mono, -201, k1200Dpi, k1200Dpi), base::Error);
    // A resolution beyond any scanner makes the disk the whole bitmap, not a huge table.
    Bitmap dot(40, 30, PixelFormat::Mono1);
    dot.SetPixel(3, 2, kBlack);
    const Bitmap all = CompensateLineWidth(dot, 200, 0xFFFFFFFFu, 0xFFFFFFFFu);
    Bitmap black(40, 30, PixelFormat::Mono1);
    black.Fill(kBlack);
    EXPECT_PRED_FORMAT2(SameImage, all, black);
}

}  // namespace
}  // namespace raster
