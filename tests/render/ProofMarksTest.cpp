#include <gtest/gtest.h>

#include <vector>

#include "render/PageGeometry.h"
#include "render/ProofMarks.h"
#include "render/RegistrationMarks.h"
#include "render/SheetBitmap.h"
#include "support/ImageAssertions.h"
#include "support/Pieces.h"

using namespace model;
using namespace render;

namespace {

using raster::Bitmap;
using testsupport::Piece;
using testsupport::SameImage;
using testsupport::SolidArt;

Bitmap Sheet(const PrintSheet& sheet, int dpi, PrintCorrection correction = {}) {
    NullProgress progress;
    return ComposeSheetBitmap(sheet, dpi, progress, correction);
}

// The geometry the sheet bitmap is composed with.
PageGeometry Geometry(int dpi, PrintCorrection correction) {
    const PageSize size = A4PageSize(dpi);
    return {size.width, size.height, static_cast<float>(dpi) * correction.x,
            static_cast<float>(dpi) * correction.y};
}

bool IsBlack(const Bitmap& page, int x, int y) {
    return page.Pixel(x, y) == raster::kBlack;
}

// The centres of the black runs met along a line of the page (twice the centre, to stay whole).
std::vector<int> RunCentres(const Bitmap& page, int fixed, int from, int to, bool across) {
    std::vector<int> centres;
    int start = -1;
    for (int i = from; i <= to; ++i) {
        const bool black = i < to && (across ? IsBlack(page, i, fixed) : IsBlack(page, fixed, i));
        if (black && start < 0) {
            start = i;
        } else if (!black && start >= 0) {
            centres.push_back(start + i - 1);
            start = -1;
        }
    }
    return centres;
}

PrintSheet MarkedSheet() {
    PrintSheet sheet;
    sheet.ProofMarks = true;
    sheet.FileName = "platine.pla";
    sheet.Printed = "01.01.2027 18:30";
    return sheet;
}

// Tick to tick, every bar measures its length through the factors: a ruler laid on the paper
// reads 100 and 50 mm when the printer prints its factors' error.
TEST(ProofMarks, ScaleBarsMeasureTheirLengthThroughThePrinterFactors) {
    const Bitmap* page = nullptr;
    int bars = 0;
    for (const int dpi : {300, 600}) {
        for (const PrintCorrection correction :
             {PrintCorrection{}, PrintCorrection{1.02f, 0.98f}}) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, X " << correction.x);
            const Bitmap sheet = Sheet(MarkedSheet(), dpi, correction);
            page = &sheet;
            const PageGeometry g = Geometry(dpi, correction);
            // Across: a row 1 mm below the bar's line crosses every millimetre tick once.
            for (const float barTop : {kBoard1BarAcrossTop, kBoard2BarAcrossTop}) {
                const std::vector<int> ticks =
                    RunCentres(*page, g.Y(barTop + 0.1f), g.X(1.5f), g.X(13.0f), true);
                ASSERT_EQ(ticks.size(), 101u);
                const double want = 100.0 / 25.4 * dpi * correction.x;
                EXPECT_NEAR((ticks.back() - ticks.front()) / 2.0, want, 1.0);
                ++bars;
            }
            // Down: a column 1 mm right of the bar's line, beside each board.
            for (const float boardTop : {1.0f, 15.7f}) {
                const float top = boardTop + kBarDownFromBoardTop;
                const std::vector<int> ticks = RunCentres(*page, g.X(kBarDownLeft + 0.1f),
                                                          g.Y(top - 0.5f), g.Y(top + 5.5f), false);
                ASSERT_EQ(ticks.size(), 51u);
                const double want = 50.0 / 25.4 * dpi * correction.y;
                EXPECT_NEAR((ticks.back() - ticks.front()) / 2.0, want, 1.0);
                ++bars;
            }
        }
    }
    EXPECT_EQ(bars, 16);
}

TEST(ProofMarks, SheetLineNamesFileTimeResolutionAndFactors) {
    EXPECT_EQ(SheetLine(MarkedSheet(), 600.0f, 300.0f, {1.02f, 0.98f}),
              "platine.pla · 01.01.2027 18:30 · 600 × 300 dpi · Faktoren X 1,0200 · Y 0,9800");
    EXPECT_EQ(SheetLine(PrintSheet{}, 300.0f, 300.0f, {}),
              "Unbenannt ·  · 300 × 300 dpi · Faktoren X 1,0000 · Y 1,0000");
}

// Without marks, and without a top and bottom pair, nothing the new fields hold reaches the page.
TEST(ProofMarks, SheetWithoutMarksIsTheSheetOfBefore) {
    PrintSheet plain;
    plain.Board1 = {Piece(SolidArt(100, 80, raster::kBlack), 2.0f, 3.0f)};
    plain.Title = "Titel";
    for (const bool registration : {true, false}) {
        PrintSheet sheet = MarkedSheet();
        sheet.Board1 = plain.Board1;
        sheet.Title = plain.Title;
        sheet.ProofMarks = false;
        sheet.Process1 = sheet.Process2 = Process::TonerTransfer;
        sheet.Side2 = registration ? Side::Oben : Side::Unten;
        sheet.Registration = registration;
        EXPECT_PRED_FORMAT2(SameImage, Sheet(sheet, 300), Sheet(plain, 300));
    }
    EXPECT_FALSE(Sheet(MarkedSheet(), 300) == Sheet(PrintSheet{}, 300));
}

// The board's image on the page, optionally mirrored, with the frame and the cut marks on it
// left out (in the board's background colour).
Bitmap BoardArea(const Bitmap& page, const PageGeometry& g, float top, bool mirror,
                 raster::Color background) {
    const int margin = g.X(0.15f) - g.X(0.0f);
    const int width = g.BoardWidth();
    const int height = g.BoardHeight();
    const PagePoint origin = g.At(1.0f, top);
    Bitmap area(width, height, raster::PixelFormat::Mono1);
    area.Fill(background);
    for (int y = margin; y < height - margin; ++y) {
        for (int x = margin; x < width - margin; ++x) {
            const int from = mirror ? width - 1 - x : x;
            area.SetPixel(x, y, page.Pixel(origin.x + from, origin.y + y));
        }
    }
    return area;
}

struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

Ink InkOf(const Bitmap& area, raster::Color colour) {
    Ink ink;
    for (int y = 0; y < area.Height(); ++y) {
        for (int x = 0; x < area.Width(); ++x) {
            if (area.Pixel(x, y) == colour) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y), ink.count + 1};
            }
        }
    }
    return ink;
}

// Pieces of the board's own colour draw nothing, so the boards show their crosses alone. Board 1's
// piece, mirrored into the view from the top, spans 12.46 to 15 cm; board 2's 5 to 7.54 cm: the
// crosses' centres lie 2 mm outside that union, their arms reach 2 mm further.
TEST(ProofMarks, RegistrationCrossesLieMirroredOnTheTwoBoards) {
    for (const Process process : {Process::TonerTransfer, Process::NegativFilm}) {
        for (const int dpi : {300, 600}) {
            SCOPED_TRACE(testing::Message() << ProcessName(process) << " " << dpi << " dpi");
            const bool black = process == Process::NegativFilm;
            const raster::Color cross = black ? raster::kWhite : raster::kBlack;
            const raster::Color board = black ? raster::kBlack : raster::kWhite;
            PrintSheet sheet;
            sheet.Board1 = {Piece(SolidArt(254, 127, board), 1.0f, 6.0f)};
            sheet.Board2 = {Piece(SolidArt(254, 127, board), 5.0f, 3.0f)};
            sheet.Process1 = sheet.Process2 = process;
            sheet.Black1 = sheet.Black2 = black;
            const Bitmap page = Sheet(sheet, dpi);
            const PageGeometry g = Geometry(dpi, {});
            const Bitmap top = BoardArea(page, g, 1.0f, true, board);
            const Bitmap bottom = BoardArea(page, g, 15.7f, false, board);
            EXPECT_PRED_FORMAT2(SameImage, top, bottom);
            const Ink ink = InkOf(bottom, cross);
            const float px = g.pxX;
            EXPECT_NEAR(ink.left, 4.6f * px, 2.0);
            EXPECT_NEAR(ink.right, 15.4f * px, 2.0);
            EXPECT_NEAR(ink.top, 2.6f * px, 2.0);
            EXPECT_NEAR(ink.bottom, 7.67f * px, 2.0);
            // Three crosses of two 4 mm arms, 0.2 mm wide (within the rounding to pixels).
            const double arms = 3 * 2 * 0.4 * px * 0.02 * px;
            EXPECT_NEAR(ink.count, arms, arms * 0.25);

            sheet.Registration = false;
            const Bitmap off = Sheet(sheet, dpi);
            EXPECT_EQ(InkOf(BoardArea(off, g, 15.7f, false, board), cross).count, 0);
        }
    }
}

TEST(ProofMarks, CrossesLeaveOutPiecesWithoutASize) {
    TPart sized = Piece(SolidArt(254, 127, raster::kBlack), 5.0f, 3.0f);
    TPart damaged = sized;
    damaged.ResolutionX = 0;  // only a damaged file holds it
    damaged.PosX = 0.0f;
    const std::vector<CrossCentre> centres = RegistrationCentres({damaged}, {sized});
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_FLOAT_EQ(centres[0].x, 4.8f);
    EXPECT_FLOAT_EQ(centres[1].x, 7.74f);
    EXPECT_TRUE(RegistrationCentres({damaged}, {}).empty());
}

}  // namespace
