// Drill holes in copper as centring dots, at full size or not at all; the outline as a line; and
// the layers of one set in one frame, so that a hole lands on the same pixel in each.
#include <gtest/gtest.h>

#include "LayerPixels.h"
#include "gerber/BoardComposition.h"
#include "gerber/ExcellonReader.h"
#include "gerber/GerberReader.h"
#include "gerber/Rasterizer.h"

using namespace gerber;
using namespace gerber_test;

namespace {

// A 4 mm copper square about the origin, one 1 mm hole and one 0.3 mm hole.
Layer Copper() {
    return ReadGerber("%FSLAX26Y26*%%MOMM*%%ADD10R,4X4*%D10*X0Y0D03*M02*", "copper.gbr");
}
Layer Drill() {
    return ReadExcellon("M48\nMETRIC\nT1C1.0\nT2C0.3\n%\nT1\nX-1.0Y0.0\nT2\nX1.0Y0.0\nM30\n",
                        "holes.drl");
}

}  // namespace

TEST(BoardCompositionTest, HolesShowAsDotsFullOrNotAtAll) {
    const Layer copper = Copper();
    const Layer drill = Drill();
    struct Row {
        HoleStyle Style;
        Nm Dot;
        Sdf Shape;
    };
    const Sdf square = Rectangle(0, 0, 4, 4);
    const Row rows[] = {
        // The 0.3 mm hole is smaller than the 0.4 mm dot and keeps its own size.
        {HoleStyle::Dot, 400'000, Minus(Minus(square, Disk(-1, 0, 0.4)), Disk(1, 0, 0.3))},
        {HoleStyle::Dot, 600'000, Minus(Minus(square, Disk(-1, 0, 0.6)), Disk(1, 0, 0.3))},
        {HoleStyle::Full, 400'000, Minus(Minus(square, Disk(-1, 0, 1.0)), Disk(1, 0, 0.3))},
        {HoleStyle::None, 400'000, square},
    };
    const RasterFrame frame = Frame(-2.5, 2.5, 100, 100, 1016);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.Style) * 1000 + row.Dot / 1000);
        const Layer composed = ComposeCopper(copper, {&drill}, {row.Style, row.Dot}, nullptr);
        const Comparison result =
            CompareWithShape(RasterizeLayer(composed, frame), frame, row.Shape);
        EXPECT_TRUE(result.Wrong.empty())
            << result.Wrong.size() << " first " << result.Wrong.front();
        EXPECT_GT(result.Inside, 5000);
    }
}

TEST(BoardCompositionTest, OutlineIsDrawnAsAThinLineOverTheCopper) {
    const Layer outline = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10C,0.05*%D10*X-3000000Y-3000000D02*X3000000Y-3000000D01*"
        "X3000000Y3000000D01*X-3000000Y3000000D01*X-3000000Y-3000000D01*M02*",
        "edge.gbr");
    const Layer composed = ComposeCopper(Copper(), {}, {}, &outline);
    const RasterFrame frame = Frame(-3.5, 3.5, 70, 70, 254);
    const Sdf frameLine = Minus(Rectangle(0, 0, 6.15, 6.15), Rectangle(0, 0, 5.85, 5.85));
    const Comparison result = CompareWithShape(RasterizeLayer(composed, frame), frame,
                                               Union(Rectangle(0, 0, 4, 4), frameLine));
    EXPECT_TRUE(result.Wrong.empty()) << result.Wrong.size() << " first " << result.Wrong.front();
}

TEST(BoardCompositionTest, LayersOfOneSetShareTheirFrameAndHolesLineUp) {
    const Layer top = ReadGerber("%FSLAX26Y26*%%MOMM*%%ADD10C,2*%D10*X0Y0D03*M02*", "top.gbr");
    const Layer bottom = ReadGerber(
        "%FSLAX26Y26*%%MOMM*%%ADD10C,2*%D10*X0Y0D03*X10000000Y5000000D03*M02*", "bottom.gbr");
    const Layer drill = ReadExcellon("M48\nMETRIC\nT1C0.8\n%\nT1\nX0.0Y0.0\nM30\n", "d.drl");
    const RasterFrame frame = CommonFrame({&top, &bottom, &drill}, 600, kDefaultMargin, "set");
    const raster::Bitmap a =
        RasterizeLayer(ComposeCopper(top, {&drill}, {HoleStyle::Full}, nullptr), frame);
    const raster::Bitmap b =
        RasterizeLayer(ComposeCopper(bottom, {&drill}, {HoleStyle::Full}, nullptr), frame);
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    EXPECT_EQ(a.Width(), 331);  // (12 + 2) mm at 600 dpi, rounded up
    // The hole's centre pixel is white in both and its copper ring black in both.
    const int cx = static_cast<int>((0 - frame.Left) * frame.PixelsPerNm());
    const int cy = static_cast<int>((frame.Top - 0) * frame.PixelsPerNm());
    const std::vector<std::string> rowsA = AsciiRows(a), rowsB = AsciiRows(b);
    EXPECT_EQ(rowsA[cy][cx], '.');
    EXPECT_EQ(rowsB[cy][cx], '.');
    EXPECT_EQ(rowsA[cy][cx + 15], '#');
    EXPECT_EQ(rowsB[cy][cx + 15], '#');
    EXPECT_EQ(rowsA[cy].substr(cx - 20, 40), rowsB[cy].substr(cx - 20, 40));
}
