#include "render/PrintPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "render/DrawPlatine.h"
#include "render/PageGeometry.h"
#include "support/ImageAssertions.h"
#include "support/Pieces.h"

using namespace model;
using namespace render;

namespace {

using raster::Bitmap;
using raster::PixelFormat;
using testsupport::CompareArea;
using testsupport::ImageDifference;
using testsupport::MonoArt;
using testsupport::NoDifference;
using testsupport::Piece;

// The print preview's page: A4 at 300 dpi, texts sized for a 96-PPI screen font.
constexpr int kPreviewWidth = 2480;
constexpr int kPreviewHeight = 3508;

// 400 x 300 pixels, black in the top-left quarter, so position and size both show.
std::shared_ptr<const Bitmap> QuarterArt() {
    return MonoArt(400, 300, [](int x, int y) { return x < 200 && y < 150; });
}

Bitmap Compose(const PrintSheet& sheet, int width = kPreviewWidth, int height = kPreviewHeight,
               float resX = 300.0f, float resY = 300.0f, int ppi = 96) {
    Bitmap page(width, height, PixelFormat::Mono1);
    page.Fill(raster::kBlack);  // the composer must clear the page itself
    raster::Canvas canvas(page);
    canvas.font.pixelsPerInch = ppi;
    NullProgress progress;
    PrintPage(canvas, width, height, resX, resY, sheet, progress);
    return page;
}

bool IsBlack(const Bitmap& page, int x, int y) {
    return page.Pixel(x, y) == raster::kBlack;
}

struct Box {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = -1;  // inclusive
    int bottom = -1;
    bool Empty() const { return right < 0; }
};

Box InkIn(const Bitmap& page, const raster::Rect& area) {
    Box box;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (IsBlack(page, x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

TEST(PageGeometry, WorkedExamples) {
    struct Case {
        int width, height;
        float resX, resY;
        float pxX, offX, offY;
        int boardWidth, boardHeight;
    };
    const Case cases[] = {
        {2480, 3508, 300, 300, 118.11f, 177.0f, 177.2f, 1889, 1181},
        {4760, 6814, 600, 600, 236.22f, 254.0f, 253.5f, 3779, 2362},
        {4760, 3407, 600, 300, 236.22f, 254.0f, 126.7f, 3779, 1181},
        // 254 dpi is 100 pixels per cm: a drawable area of exactly A4 puts the page origin
        // 1.5 cm inside its corner, one of 20.0 x 28.7 cm 1.0 cm inside.
        {2100, 2970, 254, 254, 100.0f, 150.0f, 150.0f, 1600, 1000},
        {2000, 2870, 254, 254, 100.0f, 100.0f, 100.0f, 1600, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.resX);
        const render::PageGeometry page(c.width, c.height, c.resX, c.resY);
        EXPECT_NEAR(page.pxX, c.pxX, 0.005f);
        EXPECT_NEAR(page.offX, c.offX, 0.05f);
        EXPECT_NEAR(page.offY, c.offY, 0.05f);
        EXPECT_EQ(page.BoardWidth(), c.boardWidth);
        EXPECT_EQ(page.BoardHeight(), c.boardHeight);
    }
}

TEST(PageGeometry, TextCellHeights) {
    // Preview: 96-PPI font on a 300-dpi page; a 600 x 300 dpi printer with a 300-PPI font,
    // whose title gets n = 56 points and a cell of about 2 cm.
    EXPECT_EQ(render::CellHeight(72.0f, 300.0f / 2.54f, 96), 117);
    EXPECT_EQ(render::CellHeight(72.0f, 600.0f / 2.54f, 300), 233);
    EXPECT_EQ(render::CellHeight(43.2f, 300.0f / 2.54f, 300), 71);
    EXPECT_EQ(render::CellHeight(36.0f, 300.0f / 2.54f, 300), 58);
}

TEST(PageGeometry, RejectsResolutionsThatGiveNoPage) {
    const float bad[] = {0.0f, -300.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 1e30f};
    for (float res : bad) {
        EXPECT_THROW(render::PageGeometry(2480, 3508, res, 300.0f), base::Error) << res;
        EXPECT_THROW(render::PageGeometry(2480, 3508, 300.0f, res), base::Error) << res;
    }
    EXPECT_EQ(render::TruncToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(render::TruncToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(render::TruncToInt(-2.7f), -2);
}

TEST(PrintPage, PreviewCutMarksLieOnTheWorkedPixels) {
    const Bitmap page = Compose(PrintSheet{});
    // Pen 2 pixels wide: a path pixel (x, y) covers x-1 .. x and y-1 .. y; the end point is
    // not drawn. Pass 0's line 1 runs (177, 295)-(2302, 295), line 5 (295, 177)-(295, 1594).
    struct Probe {
        int x, y;
        bool black;
    };
    const Probe probes[] = {
        {175, 295, false},
        {176, 295, true},
        {2301, 295, true},
        {2302, 295, false},
        {1000, 293, false},
        {1000, 294, true},
        {1000, 295, true},
        {295, 175, false},
        {295, 176, true},
        {295, 1593, true},
        {295, 1594, false},
        {293, 1000, false},
        {294, 1000, true},
        // Passes 1 and 2: 1 and 2 mm further out, 1 and 2 mm shorter at each end.
        {1000, 283, true},
        {1000, 271, true},
        {1000, 289, false},
        {187, 283, true},
        {186, 283, false},
        {199, 271, true},
        {198, 271, false},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(IsBlack(page, p.x, p.y), p.black) << "at " << p.x << ", " << p.y;
    }
}

// The board image inside the cut marks, which lie over its edges, compared with the renderer's
// own drawing of the board at that size.
ImageDifference DifferenceFromBoard(const Bitmap& page, const TPlatine& board, bool black,
                                    int width, int height, int left, int top) {
    Bitmap expected(width, height, PixelFormat::Mono1);
    NullProgress none;
    DrawPlatine(expected, board, false, black, none);
    return CompareArea(page, expected, {3, 3, width - 3, height - 3}, left, top);
}

TEST(PrintPage, BoardsLandAtTheirPagePointsWithTheirOwnBlackMode) {
    PrintSheet sheet;
    sheet.Board1 = {Piece(QuarterArt(), 2.0f, 3.0f)};
    sheet.Board2 = {Piece(QuarterArt(), 5.0f, 1.0f), Piece(QuarterArt(), 10.0f, 6.0f)};
    const struct { bool black1, black2; } modes[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(testing::Message() << "black " << mode.black1 << mode.black2);
        sheet.Black1 = mode.black1;
        sheet.Black2 = mode.black2;
        const Bitmap page = Compose(sheet);
        // Board 1 at page point (1, 1) = (295, 295); board 2 on its marks at (1, 15.7).
        EXPECT_PRED_FORMAT1(NoDifference, DifferenceFromBoard(page, sheet.Board1, mode.black1, 1889,
                                                              1181, 295, 295));
        EXPECT_PRED_FORMAT1(NoDifference, DifferenceFromBoard(page, sheet.Board2, mode.black2, 1889,
                                                              1181, 295, 2031));
        EXPECT_EQ(IsBlack(page, 295 + 1500, 295 + 100), mode.black1);
        EXPECT_EQ(IsBlack(page, 295 + 1500, 2031 + 100), mode.black2);
    }
}

TEST(PrintPage, UnequalResolutionsScaleEachAxisAndWidenThePen) {
    // 600 dpi across, 300 down: offX 254.0, offY 126.7, so board 1 sits at (490, 244) and is
    // 3779 x 1181 pixels; board 2's top is Trunc(126.7 + 15.7 x 118.11) = 1981.
    PrintSheet sheet;
    sheet.Board1 = {Piece(QuarterArt(), 2.0f, 3.0f)};
    sheet.Board2 = {Piece(QuarterArt(), 12.0f, 7.0f)};
    sheet.Black2 = true;
    const Bitmap page = Compose(sheet, 4760, 3407, 600.0f, 300.0f, 300);
    EXPECT_PRED_FORMAT1(NoDifference,
                        DifferenceFromBoard(page, sheet.Board1, false, 3779, 1181, 490, 244));
    EXPECT_PRED_FORMAT1(NoDifference,
                        DifferenceFromBoard(page, sheet.Board2, true, 3779, 1181, 490, 1981));
    // Pass 1's top line at Trunc(126.7 + 0.9 x 118.11) = 233 with a 5-pixel pen, Trunc(0.025 x
    // 236.22): rows 231 .. 235.
    const Box mark = InkIn(page, {3000, 225, 3001, 240});
    EXPECT_EQ(mark.top, 231);
    EXPECT_EQ(mark.bottom, 235);
}

TEST(PrintPage, TextsAreCentredInTheirFontAndCellHeight) {
    PrintSheet sheet;
    sheet.Title = "Platinen für Übung";
    sheet.Foot1 = "Oben: Netzteil";
    sheet.Foot2 = "Unten: Verstärker, 2 Stück";
    const Bitmap page = Compose(sheet);
    // Each text drawn alone on a blank page at Trunc(1240 - width / 2), 1240 being the sheet's
    // middle at x = 9 cm; cells of 117, 71 and 59 pixels for 96 PPI; bold title and Foot1.
    const struct {
        const std::string& text;
        raster::Rect rect;
        int cellHeight;
        bool bold;
    } cases[] = {
        {sheet.Title, {354, 118, 2125, 236}, 117, true},
        {sheet.Foot1, {354, 3330, 2125, 3401}, 71, true},
        {sheet.Foot2, {354, 3401, 2125, 3460}, 59, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Bitmap expected(kPreviewWidth, kPreviewHeight, PixelFormat::Mono1);
        raster::Canvas canvas(expected);
        canvas.font.name = "Verdana";
        canvas.font.height = c.cellHeight;
        canvas.font.bold = c.bold;
        const int width = canvas.TextWidth(c.text);
        canvas.TextRect(c.rect, static_cast<int>(1240.0f - static_cast<float>(width) / 2.0f),
                        c.rect.top, c.text);
        EXPECT_PRED_FORMAT1(NoDifference, CompareArea(page, expected, c.rect));
        const Box ink = InkIn(page, c.rect);
        ASSERT_FALSE(ink.Empty());
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 1240.0, 4.0);
    }
}

TEST(PrintPage, LongTitleIsCutEquallyAtItsRectangleSides) {
    PrintSheet sheet;
    sheet.Title = std::string(60, 'W');
    const Bitmap page = Compose(sheet);
    // Above row 176, where the side cut marks begin, only the title can leave ink.
    const Box ink = InkIn(page, {300, 100, 2200, 176});
    EXPECT_EQ(ink.left, 354);
    EXPECT_EQ(ink.right, 2124);
    EXPECT_GE(ink.top, 118);
}

class RecordingProgress final : public ProgressSink {
public:
    std::vector<std::string> events;
    void Show() override { events.push_back("show"); }
    void Hide() override { events.push_back("hide"); }
    void SetMax(int max) override { events.push_back("max " + std::to_string(max)); }
    void SetPosition(int p) override { events.push_back("position " + std::to_string(p)); }
    void SetStepText(const std::string& text) override { events.push_back(text); }
    void Step() override { events.push_back("step"); }
    void ProcessMessages() override {}
};

TEST(PrintPage, ReportsOnePhasePerBoardAndLeavesTheWindowToTheCaller) {
    PrintSheet sheet;
    sheet.Board1 = {Piece(QuarterArt(), 1.0f, 1.0f), Piece(QuarterArt(), 5.0f, 5.0f)};
    Bitmap page(kPreviewWidth, kPreviewHeight, PixelFormat::Mono1);
    raster::Canvas canvas(page);
    RecordingProgress progress;
    PrintPage(canvas, kPreviewWidth, kPreviewHeight, 300.0f, 300.0f, sheet, progress);
    const std::vector<std::string> expected = {
        "max 2", "position 0", "Drucke Platine 1 ...", "step",
        "step",  "max 0",      "position 0",           "Drucke Platine 2 ...",
    };
    EXPECT_EQ(progress.events, expected);
}

TEST(PrintPage, RefusesAFontWithoutResolution) {
    Bitmap page(100, 100, PixelFormat::Mono1);
    raster::Canvas canvas(page);
    canvas.font.pixelsPerInch = 0;
    NullProgress progress;
    EXPECT_THROW(PrintPage(canvas, 100, 100, 300.0f, 300.0f, PrintSheet{}, progress), base::Error);
}

}  // namespace
