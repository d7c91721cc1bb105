#include "render/CalibrationPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/PageGeometry.h"
#include "render/Ruler.h"
#include "render/SheetBitmap.h"
#include "support/DarkRuns.h"

using namespace render;

namespace {

using raster::Bitmap;

using testsupport::DarkRun;
using testsupport::DarkRuns;

PageGeometry A4Geometry(int dpi) {
    const PageSize size = A4PageSize(dpi);
    return PageGeometry(size.width, size.height, static_cast<float>(dpi), static_cast<float>(dpi));
}

int Ticks(int mm, int dpi) {
    return static_cast<int>(std::lround(mm * dpi / 25.4));
}

struct Resolution {
    int dpi;
    int lineWidth;  // about 0.25 mm, odd so that a line is centred on its pixel
};

class CalibrationPageAt : public testing::TestWithParam<Resolution> {};

// Half a millimetre beside each ruler's line every tick is crossed and nothing else: tick k lies
// centred on round(k x dpi / 25.4) pixels from the zero, which itself lies 1 cm inside the
// paper's corner. The lines run from the zero to the last tick.
TEST_P(CalibrationPageAt, RulersHaveEveryTickOnItsDevicePixel) {
    const int dpi = GetParam().dpi;
    const int half = GetParam().lineWidth / 2;
    const Bitmap page = ComposeCalibrationBitmap(dpi, {});
    const PagePoint zero = CalibrationZero(A4Geometry(dpi));
    // Within a pixel and a half: the A4 bitmap is a whole number of pixels, and the zero's
    // position is truncated to a device pixel.
    EXPECT_NEAR(zero.x, dpi / 2.54, 1.5);
    EXPECT_NEAR(zero.y, dpi / 2.54, 1.5);
    const int halfMm = Ticks(1, dpi) / 2;
    struct Axis {
        const char* name;
        bool alongRow;
        int line;  // the ruler's line: a row across, a column down
        int from;
        int lengthMm;
    };
    const Axis axes[] = {
        {"across", true, zero.y, zero.x, kAcrossRulerMm},
        {"down", false, zero.x, zero.y, kDownRulerMm},
    };
    for (const Axis& axis : axes) {
        SCOPED_TRACE(axis.name);
        const int to = axis.from + Ticks(axis.lengthMm + 2, dpi);
        const std::vector<DarkRun> ticks =
            DarkRuns(page, axis.alongRow, axis.line + halfMm, axis.from - halfMm, to);
        ASSERT_EQ(ticks.size(), static_cast<std::size_t>(axis.lengthMm + 1));
        for (int mm = 0; mm <= axis.lengthMm; ++mm) {
            ASSERT_EQ(ticks[mm].first, axis.from + Ticks(mm, dpi) - half) << mm << " mm";
            ASSERT_EQ(ticks[mm].last, axis.from + Ticks(mm, dpi) + half) << mm << " mm";
        }
        const std::vector<DarkRun> line =
            DarkRuns(page, axis.alongRow, axis.line, axis.from - halfMm, to);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0].first, axis.from - half);
        EXPECT_EQ(line[0].last, axis.from + Ticks(axis.lengthMm, dpi) + half);
    }
}

// A printer whose resolution differs across and down: each ruler's line ends on its last tick at
// its own axis's resolution, 180 mm across at 300 dpi and 270 mm down at 600 dpi.
TEST(CalibrationPage, RulersEndAtTheirLengthOnEachAxis) {
    constexpr int kAcrossDpi = 300;
    constexpr int kDownDpi = 600;
    const int width = A4PageSize(kAcrossDpi).width;
    const int height = A4PageSize(kDownDpi).height;
    Bitmap page(width, height, raster::PixelFormat::Mono1);
    raster::Canvas canvas(page);
    PrintCalibrationPage(canvas, width, height, kAcrossDpi, kDownDpi, {});
    const PagePoint zero = CalibrationZero(PageGeometry(width, height, kAcrossDpi, kDownDpi));
    const std::vector<DarkRun> across =
        DarkRuns(page, true, zero.y, zero.x, zero.x + Ticks(kAcrossRulerMm + 5, kAcrossDpi));
    const std::vector<DarkRun> down =
        DarkRuns(page, false, zero.x, zero.y, zero.y + Ticks(kDownRulerMm + 5, kDownDpi));
    ASSERT_FALSE(across.empty());
    ASSERT_FALSE(down.empty());
    // A line's width is set across it, by the other axis's resolution: it ends half of it past
    // the last tick's centre.
    const int acrossHalf = RulerLineWidth(kDownDpi / 2.54f) / 2;
    const int downHalf = RulerLineWidth(kAcrossDpi / 2.54f) / 2;
    EXPECT_EQ(across.front().last - zero.x, Ticks(kAcrossRulerMm, kAcrossDpi) + acrossHalf);
    EXPECT_EQ(down.front().last - zero.y, Ticks(kDownRulerMm, kDownDpi) + downHalf);
}

// Board 1's frame and cut marks as the sheet draws them: three lines on each side, the middle
// pair of each direction (pass 0) 16 cm and 10 cm apart to the device pixel.
TEST_P(CalibrationPageAt, FrameMeasuresOneBoard) {
    const int dpi = GetParam().dpi;
    const Bitmap page = ComposeCalibrationBitmap(dpi, {});
    const PageGeometry geometry = A4Geometry(dpi);
    const std::vector<DarkRun> across =
        DarkRuns(page, true, geometry.Y(6.0f), geometry.X(0.75f), page.Width());
    const std::vector<DarkRun> down =
        DarkRuns(page, false, geometry.X(9.0f), geometry.Y(0.5f), geometry.Y(12.5f));
    ASSERT_EQ(across.size(), 6u);
    ASSERT_EQ(down.size(), 6u);
    EXPECT_NEAR(across[3].Centre() - across[2].Centre(), 16.0 * dpi / 2.54, 1.0);
    EXPECT_NEAR(down[3].Centre() - down[2].Centre(), 10.0 * dpi / 2.54, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Printers, CalibrationPageAt,
                         testing::Values(Resolution{300, 3}, Resolution{600, 5}));

// The texts lie below the frame, wrapped to its width: a long paragraph takes several lines
// and no ink reaches past the frame's right edge.
TEST(CalibrationPage, ParagraphsWrapToTheFrame) {
    const int dpi = 150;
    std::string words;
    for (int i = 0; i < 60; ++i) {
        words += "Messen ";
    }
    const Bitmap page = ComposeCalibrationBitmap(dpi, {"Kalibrierseite", words});
    const PageGeometry geometry = A4Geometry(dpi);
    auto inkInBand = [&](float top, float bottom, int left, int right) {
        for (int y = geometry.Y(top); y < geometry.Y(bottom); ++y) {
            for (int x = left; x < right; ++x) {
                if (page.Pixel(x, y) == raster::kBlack) {
                    return true;
                }
            }
        }
        return false;
    };
    const int left = geometry.X(1.0f);
    const int right = geometry.X(17.0f);
    EXPECT_TRUE(inkInBand(13.0f, 13.45f, left, right));                          // the heading
    EXPECT_TRUE(inkInBand(13.0f + 3 * 0.65f, 13.45f + 3 * 0.65f, left, right));  // wrapped
    EXPECT_FALSE(inkInBand(12.5f, 28.0f, right, page.Width()));
}

}  // namespace
