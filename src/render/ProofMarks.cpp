/*
 * Draws the scale bars and three text lines that let a print be measured and identified. The bars
 * go first, through DrawRuler, and the lines follow in a font set up once for all three. SheetLine
 * only builds its text, which the caller passes back in to DrawProofMarks.
 */
#include "render/ProofMarks.h"

#include <cstdio>

#include "model/BoardProcess.h"
#include "render/Ruler.h"

namespace render {

namespace {

// The lines' cell height and their tops, in page cm.
constexpr float kLineHeight = 0.3f;
// The lines fit between the two bars across: the first bar's numbers end near 11.35 + 0.5 + 0.1 +
// 0.3 = 12.25, and the last line ends at 13.55, above the second bar at 13.75.
constexpr float kBoard1LineTop = 12.35f;
constexpr float kSheetLineTop = 12.8f;
constexpr float kBoard2LineTop = 13.25f;
// They are cut where the boards' cut marks run down.
constexpr float kLineClipLeft = 1.2f;
constexpr float kLineClipRight = 16.8f;

// These repeat the board tops in PrintPage.cpp; a board moved there must be moved here too, or its
// bar down no longer lies beside its middle.
constexpr float kBoard1Top = 1.0f;
constexpr float kBoard2Top = 15.7f;

std::string Dpi(float resolution) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(resolution));
    return text;
}

void DrawBars(raster::Canvas& canvas, const PageGeometry& page, float barTop, float boardTop) {
    // Taken from the page's corrected scale, so a factor of 1.01 lengthens the bars just as it
    // does the boards.
    const float dpiX = page.pxX * 2.54f;
    const float dpiY = page.pxY * 2.54f;
    DrawRuler(canvas, {RulerAxis::Across, page.At(kBarAcrossLeft, barTop), kBarAcrossMm, dpiX,
                       page.pxY, true});
    // The scales swap roles here: the length follows the vertical resolution, the sideways ticks
    // the horizontal one. For board 1 the bar runs from 3.5 to 8.5 cm, around the board's middle
    // at 6.
    DrawRuler(canvas, {RulerAxis::Down, page.At(kBarDownLeft, boardTop + kBarDownFromBoardTop),
                       kBarDownMm, dpiY, page.pxX, true});
}

void DrawLine(raster::Canvas& canvas, const PageGeometry& page, float top,
              const std::string& text) {
    const raster::Rect clip{page.X(kLineClipLeft), page.Y(top), page.X(kLineClipRight),
                            page.Y(top + kLineHeight)};
    canvas.TextRect(clip, page.X(kBarAcrossLeft), clip.top, text);
}

}  // namespace

std::string SheetLine(const PrintSheet& sheet, float resolutionX, float resolutionY,
                      const PrintCorrection& correction) {
    const char* const dot = " \u00b7 ";
    const std::string name = sheet.FileName.empty() ? "Unbenannt" : sheet.FileName;
    return name + dot + sheet.Printed + dot + Dpi(resolutionX) + " \u00d7 " + Dpi(resolutionY) +
           " dpi" + dot + "Faktoren X " + FactorText(correction.x) + dot + "Y " +
           FactorText(correction.y);
}

void DrawProofMarks(raster::Canvas& canvas, const PageGeometry& page, const PrintSheet& sheet,
                    const std::string& sheetLine) {
    DrawBars(canvas, page, kBoard1BarAcrossTop, kBoard1Top);
    DrawBars(canvas, page, kBoard2BarAcrossTop, kBoard2Top);
    // DrawRuler sets the font for its own numbers, so the lines' font has to be set after the
    // bars.
    canvas.brush.color = raster::kWhite;
    canvas.font.name = "Verdana";
    canvas.font.bold = false;
    canvas.font.color = raster::kBlack;
    canvas.font.height = TruncToInt(kLineHeight * page.pxY);
    DrawLine(canvas, page, kBoard1LineTop, model::ProcessLine(sheet.Process1, sheet.Side1));
    DrawLine(canvas, page, kSheetLineTop, sheetLine);
    DrawLine(canvas, page, kBoard2LineTop, model::ProcessLine(sheet.Process2, sheet.Side2));
}

}  // namespace render
