// The raster rule on one small hand-written fixture per feature: the picture must agree with the
// ideal shape at every pixel whose centre is not on its edge.
#include <gtest/gtest.h>

#include "LayerPixels.h"
#include "base/Error.h"
#include "gerber/Bounds.h"
#include "gerber/GerberReader.h"
#include "gerber/Rasterizer.h"

using namespace gerber;
using namespace gerber_test;

namespace {

struct ShapeCase {
    const char* Fixture;
    Sdf Shape;
    RasterFrame Frame;
    int LeastInside;  // so that a picture with nothing in it cannot pass
};

// The union grows from the empty shape to three columns 1 mm apart and two rows 0.8 mm apart. At
// 254 dpi each square covers 4 × 4 pixels, 96 in all, just above the 90 its case asks for.
Sdf SteppedSquares() {
    Sdf all = Empty();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            all = Union(all, Rectangle(i * 1.0, j * 0.8, 0.4, 0.4));
        }
    }
    return all;
}

}  // namespace

TEST(RasterRuleTest, OneMillimetreCircleAt254DpiHasItsKnownPixels) {
    const Layer layer = ReadFixture("circle-flash.gbr");
    // With no margin the 1 mm circle fills the frame exactly: 10 pixels of 0.1 mm each way.
    const RasterFrame frame = FrameFor(BoundsOf(layer), 254, 0, "circle-flash.gbr");
    EXPECT_EQ(frame.Width, 10);
    EXPECT_EQ(frame.Height, 10);
    // A pixel is black when its centre lies in the circle. The centres of the top row lie 4.5
    // pixels above the middle, which leaves √(25 - 20.25) ≈ 2.18 to each side: the centres at 0.5
    // and 1.5 fit, so four pixels are black.
    const std::vector<std::string> expected{
        "...####...", ".########.", ".########.", "##########", "##########",
        "##########", "##########", ".########.", ".########.", "...####...",
    };
    EXPECT_EQ(AsciiRows(RasterizeLayer(layer, frame)), expected);
}

TEST(RasterRuleTest, EveryFeatureMatchesItsIdealShape) {
    const ShapeCase cases[] = {
        {"capsule-stroke.gbr", Capsule(0, 0, 1.2, 0.5, 0.6), Frame(-1, 1.5, 35, 30, 254), 60},
        {"arc-stroke.gbr", ArcStroke(0, 0, 1, 0, 90, 0.4), Frame(-0.5, 1.5, 60, 60, 600), 380},
        {"region-clear-hole.gbr", Minus(Rectangle(0, 0, 1.6, 1.6), Rectangle(0, 0, 0.6, 0.6)),
         Frame(-1, 1, 20, 20, 254), 220},
        {"step-repeat.gbr", SteppedSquares(), Frame(-0.5, 1.5, 30, 20, 254), 90},
        {"block-aperture.gbr",
         Union(Union(Disk(0, 0, 0.4), Rectangle(0.5, 0, 0.2, 0.6)),
               Union(Disk(0, -1.5, 0.4), Rectangle(0, -1.0, 0.6, 0.2))),
         Frame(-0.6, 0.6, 14, 24, 254), 40},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.Fixture);
        const raster::Bitmap bitmap = RasterizeLayer(ReadFixture(c.Fixture), c.Frame);
        const Comparison result = CompareWithShape(bitmap, c.Frame, c.Shape);
        EXPECT_TRUE(result.Wrong.empty())
            << result.Wrong.size() << " pixels, first " << result.Wrong.front();
        // At least, not more than: the region with its hole covers exactly 16 × 16 - 6 × 6 = 220
        // pixels, the very number its case asks for.
        EXPECT_GE(result.Inside, c.LeastInside);
        EXPECT_GT(result.Checked, c.Frame.Width * c.Frame.Height * 8 / 10);
    }
}

TEST(RasterRuleTest, FrameIsTheExactBoundingBoxPlusTheMargin) {
    // A half circle of radius 1 mm with a 0.4 mm pen bulges to y = 1.2 mm between its ends.
    const Layer layer = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10C,0.4*%D10*G75*X1000000Y0D02*"
        "G03X-1000000Y0I-1000000J0D01*M02*",
        "half.gbr");
    // The pen reaches 1.2 mm left, right and up, but only 0.2 mm below the ends. With 1 mm of
    // margin on each side that makes 4.4 × 3.4 mm, or 44 × 34 pixels. A box around the end points
    // alone would put the top at 1.2 mm instead of 2.2 mm.
    const RasterFrame frame = FrameFor(BoundsOf(layer), 254, kDefaultMargin, "half.gbr");
    EXPECT_DOUBLE_EQ(frame.Left, -2'200'000);
    EXPECT_DOUBLE_EQ(frame.Top, 2'200'000);
    EXPECT_EQ(frame.Width, 44);
    EXPECT_EQ(frame.Height, 34);
}

TEST(RasterRuleTest, ZeroSizeApertureDrawsNothingAndAnEmptyFileSaysSo) {
    // Both a stroke and a flash are tried, because each must leave no object behind when the
    // aperture has no size.
    const Layer layer = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10C,0*%D10*X0Y0D02*X1000000Y0D01*X0Y0D03*M02*", "zero.gbr");
    EXPECT_TRUE(layer.Objects.empty());
    EXPECT_THROW(
        {
            try {
                FrameFor(BoundsOf(layer), 600, kDefaultMargin, "zero.gbr");
            } catch (const base::Error& error) {
                EXPECT_STREQ(error.what(), "zero.gbr: Die Datei zeichnet nichts.");
                // EXPECT_THROW has to see the exception itself, so it is passed on once its text
                // is checked.
                throw;
            }
        },
        base::Error);
}

TEST(RasterRuleTest, ClearPolarityRemovesOnlyWhatCameBefore) {
    // Dark square, clear disk in it, then a dark bar across: the bar stays whole.
    const Layer layer = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10R,1.6X1.6*%%ADD11C,1*%%ADD12R,1.6X0.2*%"
        "D10*X0Y0D03*%LPC*%D11*X0Y0D03*%LPD*%D12*X0Y0D03*M02*",
        "order.gbr");
    const RasterFrame frame = Frame(-1, 1, 20, 20, 254);
    const Sdf shape =
        Union(Minus(Rectangle(0, 0, 1.6, 1.6), Disk(0, 0, 1)), Rectangle(0, 0, 1.6, 0.2));
    const Comparison result = CompareWithShape(RasterizeLayer(layer, frame), frame, shape);
    EXPECT_TRUE(result.Wrong.empty()) << result.Wrong.size();
    // The square has 256 pixels, the clear disk takes 80 and the bar puts 20 back, which makes
    // 196. If the bar were cleared too, only 176 would be left.
    EXPECT_GT(result.Inside, 180);
}

TEST(RasterRuleTest, HoleOfAFlashShowsWhatLiesBeneath) {
    // A ring (circle with a hole) flashed over a dark square: the square shows through the hole.
    const Layer layer = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10R,0.4X0.4*%%ADD11C,1.4X0.8*%D10*X0Y0D03*D11*X0Y0D03*M02*",
        "hole.gbr");
    const RasterFrame frame = Frame(-1, 1, 20, 20, 254);
    // The small square lies wholly within the 0.8 mm hole, so a hole painted white instead of left
    // unpainted would erase it.
    const Sdf shape = Union(Rectangle(0, 0, 0.4, 0.4), Minus(Disk(0, 0, 1.4), Disk(0, 0, 0.8)));
    const Comparison result = CompareWithShape(RasterizeLayer(layer, frame), frame, shape);
    EXPECT_TRUE(result.Wrong.empty()) << result.Wrong.size();
    EXPECT_GT(result.Inside, 100);
}

TEST(RasterRuleTest, TallPictureIsWholeAcrossTheRowsPaintedApart) {
    // At 1200 dpi this picture is 614 rows tall, and its rows are painted in parts of 256: the
    // pour, the clear disk and the ring cross the rows 256 and 512 where a part ends, and the
    // track crosses them all. The ring's hole shows white where it lies outside the pour.
    const Layer layer = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%AMRING*1,1,1.6,0,0*1,0,0.8,0,0*%"
        "%ADD10C,1*%%ADD11C,0.3*%%ADD12RING*%"
        "G36*X0Y0D02*G01*X2000000Y0D01*X2000000Y12000000D01*X0Y12000000D01*X0Y0D01*G37*"
        "%LPC*%D10*X1000000Y7080000D03*%LPD*%"
        "D11*X200000Y500000D02*X1800000Y11500000D01*D12*X2000000Y1660000D03*M02*",
        "tall.gbr");
    // 13 mm at 1200 dpi are just over 614 rows. The clear disk's centre at y = 7.08 falls on row
    // (12.5 - 7.08) × 47.24 ≈ 256, and the ring's at y = 1.66 on row 512, so each is split near
    // its middle. Moving the frame or changing the resolution would move them off the joins.
    const RasterFrame frame = Frame(-0.5, 12.5, 166, 614, 1200);
    const Sdf pour = Minus(Rectangle(1, 6, 2, 12), Disk(1, 7.08, 1));
    const Sdf ring = Minus(Disk(2, 1.66, 1.6), Disk(2, 1.66, 0.8));
    // The ring is joined last and the pour is not cut by it: left of x = 2 the pour shows through
    // the hole, right of it the hole is white.
    const Sdf shape = Union(Union(pour, Capsule(0.2, 0.5, 1.8, 11.5, 0.3)), ring);
    const Comparison result = CompareWithShape(RasterizeLayer(layer, frame), frame, shape);
    EXPECT_TRUE(result.Wrong.empty())
        << result.Wrong.size() << " pixels, first " << result.Wrong.front();
    EXPECT_GT(result.Inside, 50000);
}

TEST(RasterRuleTest, NegativeImageIsDarkAroundTheObjects) {
    const Layer layer =
        ReadGerber("%FSLAX26Y26*%%MOMM*%%IPNEG*%%ADD10C,1*%D10*X0Y0D03*M02*", "negative.gbr");
    // The margin of 100000 nm is one pixel at 254 dpi, so the 1 mm circle gets a border one pixel
    // wide and the picture has 12 rows. The top row is all border, and row 5 crosses the middle,
    // where the circle leaves ten white pixels.
    const std::vector<std::string> rows =
        AsciiRows(RasterizeLayer(layer, FrameFor(BoundsOf(layer), 254, 100'000, "negative.gbr")));
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "############");
    EXPECT_EQ(rows[5], "#..........#");
}

TEST(RasterRuleTest, NarrowApertureWarningNamesTheSmallestWidth) {
    const Layer layer = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10C,0.5*%%ADD11C,0.06*%D10*X0Y0D03*D11*X1000000Y0D03*M02*",
        "thin.gbr");
    // At 600 dpi, 1.5 pixels are 0.0635 mm, slightly more than the 0.06 mm aperture. At 1200 dpi
    // they are about 0.032 mm, so there is nothing to warn about.
    EXPECT_EQ(NarrowApertureWarning(layer, 600),
              "Die schmalste Blende (0,060 mm) ist bei 600 dpi schmaler als 1,5 Bildpunkte und "
              "übersteht das Drucken vielleicht nicht.");
    EXPECT_EQ(NarrowApertureWarning(layer, 1200), std::nullopt);
}

TEST(RasterRuleTest, PictureCapIsCheckedBeforeAnythingIsAllocated) {
    // Both flashes stay within the ±1 m the reader accepts, so it is the frame that fails. The
    // width is 1800 mm plus the 1 mm aperture and 2 mm of margin: 1803 mm at 2400 dpi, rounded up
    // to 170363 pixels. At one bit a pixel the picture would need about 1.8 GB.
    const Layer layer = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10C,1*%D10*X-900000000Y0D03*X900000000Y900000000D03*M02*",
        "huge.gbr");
    try {
        FrameFor(BoundsOf(layer), 2400, kDefaultMargin, "huge.gbr");
        // Without this line the test would pass if nothing were thrown, as the only check stands
        // in the handler.
        FAIL() << "no error";
    } catch (const base::Error& error) {
        EXPECT_STREQ(error.what(),
                     "Das Bild ist zu groß (170363 × 85323 Bildpunkte) und damit größer als die "
                     "Grenze von 600 MB.");
    }
}

TEST(RasterRuleTest, TransformsAndOldImageParametersMoveTheShapes) {
    struct Row {
        const char* Name;
        std::string Body;  // after the format and the unit
        Sdf Shape;
    };
    // A bar of 0.4 x 0.2 mm whose centre lies 0.5 mm right of the macro's origin.
    const std::string bar = "%AMBAR*21,1,0.4,0.2,0.5,0,0*%%ADD11BAR*%";
    const Row rows[] = {
        {"G74 arc with unsigned offsets",
         "%ADD10C,0.4*%D10*G74*X1000000Y0D02*G03X0Y1000000I1000000J0D01*",
         ArcStroke(0, 0, 1, 0, 90, 0.4)},
        {"LMX mirrors the aperture", bar + "%LMX*%D11*X0Y0D03*", Rectangle(-0.5, 0, 0.4, 0.2)},
        {"LS scales it", bar + "%LS2*%D11*X0Y0D03*", Rectangle(1.0, 0, 0.8, 0.4)},
        {"LR turns it", bar + "%LR90*%D11*X0Y0D03*", Rectangle(0, 0.5, 0.2, 0.4)},
        {"MI mirrors the image", "%MIA1B0*%%ADD10C,0.5*%D10*X1000000Y0D03*", Disk(-1, 0, 0.5)},
        {"OF moves it", "%OFA1B0.5*%%ADD10C,0.5*%D10*X0Y0D03*", Disk(1, 0.5, 0.5)},
        {"IR turns it", "%IR90*%%ADD10C,0.5*%D10*X1000000Y0D03*", Disk(0, 1, 0.5)},
        {"SF scales it", "%SFA2B2*%%ADD10C,0.5*%D10*X500000Y0D03*", Disk(1, 0, 1.0)},
        {"AS swaps the axes", "%ASAYBX*%%ADD10C,0.5*%D10*X1000000Y0D03*", Disk(0, 1, 0.5)},
        {"coordinates without D code repeat D01", "%ADD10C,0.2*%D10*X-1000000Y0D02*X0D01*Y1000000*",
         Union(Capsule(-1, 0, 0, 0, 0.2), Capsule(0, 0, 0, 1, 0.2))},
    };
    const RasterFrame frame = Frame(-1.5, 1.5, 60, 60, 508);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const Layer layer = ReadGerber("%FSLAX26Y26*%%MOMM*%" + row.Body + "M02*", "transform.gbr");
        const Comparison result = CompareWithShape(RasterizeLayer(layer, frame), frame, row.Shape);
        EXPECT_TRUE(result.Wrong.empty())
            << result.Wrong.size() << " first " << result.Wrong.front();
        // The unscaled bar is the smallest shape here, with 8 × 4 = 32 pixels of 0.05 mm, so this
        // floor holds for every row.
        EXPECT_GT(result.Inside, 25);
    }
}
