// Excellon number formats as the common programs write them, and the holes and slots they make.
#include <gtest/gtest.h>

#include "LayerPixels.h"
#include "gerber/ExcellonReader.h"
#include "gerber/Rasterizer.h"

using namespace gerber;
using namespace gerber_test;

// ReadExcellon turns every notation into nanometres. The points are compared exactly, without a
// tolerance, so rounding on the way from inches would show.
TEST(ExcellonTest, NumberFormatsGiveTheirPositions) {
    struct Row {
        const char* Header;
        const char* Coordinates;
        Nm X, Y;
    };
    // With TZ the digits count from the right, so leading zeros may be missing: in 000.00, 01902
    // is 1902 hundredths, or 19.02 mm. With LZ they count from the left: 00150 reads as 001.50 mm,
    // and 0125 in inches as 01.25, or 31.75 mm. FILE_FORMAT moves the point whether it stands
    // before or after the unit: with 3:3 the same 0125 becomes 012.5 inches. A written decimal
    // point settles the value by itself. An axis that is not given starts at 0, as in the last
    // row.
    const Row rows[] = {
        {"METRIC", "X10.0Y-5.0", 10'000'000, -5'000'000},
        {"METRIC,000.000", "X019018Y003481", 19'018'000, 3'481'000},
        {"METRIC,TZ,000.00", "X01902Y-348", 19'020'000, -3'480'000},
        {"METRIC,LZ", "X00150Y-0025", 1'500'000, -2'500'000},
        {"INCH,TZ", "X012500Y-5000", 31'750'000, -12'700'000},
        {"INCH,LZ", "X0125Y005", 31'750'000, 12'700'000},
        {";FILE_FORMAT=2:5\nINCH,LZ", "X012500Y0005", 31'750'000, 1'270'000},
        {"INCH,LZ\n;FILE_FORMAT=3:3", "X0125Y-0005", 317'500'000, -12'700'000},
        {"INCH", "X1.5Y.25", 38'100'000, 6'350'000},
        {"M71", "X2500Y1000", 2'500'000, 1'000'000},
        {"INCH", "X15000", 38'100'000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Header) + " " + row.Coordinates);
        const std::string text =
            std::string("M48\n") + row.Header + "\nT1C0.5\n%\nT1\n" + row.Coordinates + "\nM30\n";
        const Layer layer = ReadExcellon(text, "format.drl");
        // Stops this test if the count is wrong, since the next line indexes the first object.
        ASSERT_EQ(layer.Objects.size(), 1u);
        EXPECT_EQ(layer.Objects[0].Parts[0].Paths[0].Start, (Point{row.X, row.Y}));
    }
}

TEST(ExcellonTest, CoordinatesAreModalAndToolsMayBeDefinedInTheBody) {
    const Layer layer =
        ReadExcellon("M48\nMETRIC\n%\nT2C1.2\nX1.0Y2.0\nY3.0\nT3C0.3\nX4.0\nM30\n", "modal.drl");
    ASSERT_EQ(layer.Objects.size(), 3u);
    EXPECT_EQ(layer.Objects[1].Parts[0].Paths[0].Start, (Point{1'000'000, 3'000'000}));
    EXPECT_EQ(layer.Objects[2].Parts[0].Paths[0].Start, (Point{4'000'000, 3'000'000}));
    EXPECT_EQ(layer.Objects[0].Parts[0].Width, 1'200'000);
    EXPECT_EQ(layer.Objects[2].Parts[0].Width, 300'000);
    EXPECT_EQ(layer.SmallestWidth, 300'000);
}

TEST(ExcellonTest, HolesSlotsAndRoutesHaveTheirShapes) {
    struct Case {
        const char* Fixture;
        Sdf Shape;
        RasterFrame Frame;
    };
    // The slot is a capsule as wide as its tool. The routed path joins a line to a quarter circle
    // about (3, 2): at -90 degrees the arc starts at (3, 1), where the line ends.
    const Case cases[] = {
        {"drill-kicad.drl",
         Union(Union(Disk(10, -5, 0.8), Disk(12.54, -5, 0.8)),
               Union(Disk(15, -5, 1.0), Capsule(10, -8, 12, -8, 0.8))),
         Frame(9, -4, 70, 50, 254)},
        {"drill-routed.drl", Union(Capsule(1, 1, 3, 1, 0.5), ArcStroke(3, 2, 1, -90, 0, 0.5)),
         Frame(0.5, 2.5, 40, 20, 254)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fixture);
        const Layer layer = ReadFixture(c.Fixture);
        EXPECT_TRUE(layer.Drill);
        const Comparison result =
            CompareWithShape(RasterizeLayer(layer, c.Frame), c.Frame, c.Shape);
        EXPECT_TRUE(result.Wrong.empty())
            << result.Wrong.size() << " first " << result.Wrong.front();
        EXPECT_GT(result.Inside, 60);
    }
    EXPECT_EQ(ReadFixture("drill-kicad.drl").FileFunction, "Plated,1,2,PTH");
}
