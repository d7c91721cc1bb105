#include "render/PrintCorrection.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "base/Error.h"
#include "render/PageGeometry.h"
#include "render/SheetBitmap.h"
#include "support/DarkRuns.h"
#include "support/ImageAssertions.h"
#include "support/Pieces.h"

using namespace render;

namespace {

using raster::Bitmap;

// Board 1 carries a 4 cm x 2 cm black block (400 x 200 pixels at 100 per cm) at 5 cm, 3 cm.
PrintSheet BlockSheet() {
    PrintSheet sheet;
    sheet.Board1 = {testsupport::Piece(testsupport::SolidArt(400, 200, raster::kBlack), 5, 3)};
    sheet.Title = "Platinen";
    sheet.Foot2 = "klein";
    return sheet;
}

Bitmap Compose(const PrintSheet& sheet, int dpi, PrintCorrection correction = {}) {
    model::NullProgress progress;
    return ComposeSheetBitmap(sheet, dpi, progress, correction);
}

std::vector<double> RunCentres(const Bitmap& page, bool alongRow, int at, int from, int to) {
    std::vector<double> centres;
    for (const testsupport::DarkRun& run : testsupport::DarkRuns(page, alongRow, at, from, to)) {
        centres.push_back(run.Centre());
    }
    return centres;
}

bool InkIn(const Bitmap& page, const raster::Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (page.Pixel(x, y) == raster::kBlack) {
                return true;
            }
        }
    }
    return false;
}

// The page keeps its size; boards, their marks and the artwork on them scale by the factors,
// each within one device pixel; the note appears below board 2's marks exactly when a factor
// differs from 1.
TEST(PrintCorrection, ScalesTheSheetOnTheSamePage) {
    struct Case {
        int dpi;
        float x, y;
    };
    const Case cases[] = {
        {300, 1.0f, 1.0f}, {600, 1.0f, 1.0f}, {600, 1.01f, 0.99f}, {300, 0.95f, 1.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.x << " x " << c.y);
        const Bitmap page = Compose(BlockSheet(), c.dpi, {c.x, c.y});
        const PageSize a4 = A4PageSize(c.dpi);
        ASSERT_EQ(page.Width(), a4.width);
        ASSERT_EQ(page.Height(), a4.height);
        const double dotsX = c.dpi * c.x / 2.54;
        const double dotsY = c.dpi * c.y / 2.54;
        const PageGeometry at(a4.width, a4.height, c.dpi * c.x, c.dpi * c.y);

        // Pass 0 of the marks, the middle line of each three, on the board edges: board 1's side
        // marks crossed between the title and the board, the top and bottom marks of both boards
        // left of the boards.
        const std::vector<double> across = RunCentres(page, true, at.Y(0.65f), 0, page.Width());
        const std::vector<double> down1 = RunCentres(page, false, at.X(0.5f), 0, at.Y(13.3f));
        const std::vector<double> down2 =
            RunCentres(page, false, at.X(0.5f), at.Y(13.3f), page.Height());
        ASSERT_EQ(across.size(), 6u);
        ASSERT_EQ(down1.size(), 6u);
        ASSERT_EQ(down2.size(), 6u);
        EXPECT_NEAR(across[3] - across[2], 16.0 * dotsX, 1.0);
        EXPECT_NEAR(down1[3] - down1[2], 10.0 * dotsY, 1.0);
        EXPECT_NEAR(down2[3] - down2[2], 10.0 * dotsY, 1.0);

        // The block: 4 cm across at 5 cm down the board, 2 cm down at 7 cm across.
        const auto width = testsupport::DarkRuns(page, true, at.Y(5.0f), at.X(1.5f), at.X(16.5f));
        const auto height = testsupport::DarkRuns(page, false, at.X(8.0f), at.Y(1.5f), at.Y(10.5f));
        ASSERT_EQ(width.size(), 1u);
        ASSERT_EQ(height.size(), 1u);
        EXPECT_NEAR(width[0].Length(), 4.0 * dotsX, 1.0);
        EXPECT_NEAR(height[0].Length(), 2.0 * dotsY, 1.0);

        const bool active = c.x != 1.0f || c.y != 1.0f;
        EXPECT_EQ(InkIn(page, {at.X(1.5f), at.Y(26.0f), at.X(16.5f), at.Y(26.6f)}), active);
    }
}

// Factors of 1 leave the page exactly as it was composed before corrections existed.
TEST(PrintCorrection, FactorsOfOneChangeNoPixel) {
    const PrintSheet sheet = BlockSheet();
    for (int dpi : {300, 600}) {
        EXPECT_PRED_FORMAT2(testsupport::SameImage, Compose(sheet, dpi, {1.0f, 1.0f}),
                            Compose(sheet, dpi));
    }
}

TEST(PrintCorrection, RefusesFactorsOutsideTheRange) {
    const float bad[] = {0.0f,
                         0.8999f,
                         1.1001f,
                         5.0f,
                         -1.0f,
                         std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};
    for (float factor : bad) {
        SCOPED_TRACE(factor);
        EXPECT_FALSE(IsUsableFactor(factor));
        EXPECT_THROW(Compose(BlockSheet(), 50, {factor, 1.0f}), base::Error);
        EXPECT_THROW(Compose(BlockSheet(), 50, {1.0f, factor}), base::Error);
    }
    EXPECT_TRUE(IsUsable({0.9f, 1.1f}));
}

TEST(PrintCorrection, NoteHasFourDecimalsWithAComma) {
    EXPECT_EQ(CorrectionNote({1.0042f, 0.9987f}), "Korrektur X 1,0042 \u00b7 Y 0,9987");
    EXPECT_EQ(CorrectionNote({1.1f, 0.9f}), "Korrektur X 1,1000 \u00b7 Y 0,9000");
}

}  // namespace
