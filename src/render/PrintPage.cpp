/*
 * Composes the whole sheet on a canvas: it checks its input, clears the page and then paints in
 * layers. One PageGeometry turns page centimetres into device pixels for the layers, and one
 * bitmap of board size serves both boards in turn, so the first must be copied to the page before
 * the second is drawn. Cut marks, texts and the optional proof marks follow, so the board copies
 * cannot cover them.
 */
#include "render/PrintPage.h"

#include "base/Error.h"
#include "raster/Blit.h"
#include "render/CutMarks.h"
#include "render/DrawPlatine.h"
#include "render/PageGeometry.h"
#include "render/ProofMarks.h"
#include "render/RegistrationMarks.h"

namespace render {

namespace {

// Board 1 spans 1 to 11 cm down the page; board 2 lies in the frame its cut marks draw.
constexpr float kBoard1Top = 1.0f;
constexpr float kBoard2Top = 15.7f;

void ClearPage(raster::Canvas& canvas, int pageWidth, int pageHeight) {
    canvas.brush.color = raster::kWhite;
    // The pen draws the rectangle's outline, so it must be white too or a frame would remain at
    // the page's edge.
    canvas.pen = raster::Pen{raster::kWhite, 1, raster::PenStyle::Solid};
    canvas.Rectangle(0, 0, pageWidth, pageHeight);
}

// A board and what is drawn with it: its crosses, where it has them.
struct BoardPrint {
    const model::TPlatine& board;
    bool black;
    float top;
    const char* stepText;
    const std::vector<CrossCentre>& crosses;
    bool mirrored;
};

void PrintBoard(raster::Canvas& canvas, raster::Bitmap& image, const PageGeometry& page,
                const BoardPrint& print, model::ProgressSink& progress) {
    progress.SetMax(static_cast<int>(print.board.size()));
    progress.SetPosition(0);
    progress.SetStepText(print.stepText);
    DrawPlatine(image, print.board, false, print.black, progress);
    // The crosses come after the board's artwork so that it cannot paint over them.
    DrawRegistrationCrosses(image, print.crosses, page.pxX, page.pxY, print.mirrored, print.black);
    const render::PagePoint at = page.At(1.0f, print.top);
    raster::BitBlt(canvas.Target(), at.x, at.y, image.Width(), image.Height(), image, 0, 0,
                   raster::RasterOp::SrcCopy);
}

struct TextLine {
    float top;
    float bottom;
    // This may refer to a temporary, as with CorrectionNote's result, which lives until the
    // DrawText call ends; a TextLine must not be kept longer.
    const std::string& text;
};

// Writes the text centred on the sheet's middle (x = 9 cm), clipped to its white rectangle.
void DrawText(raster::Canvas& canvas, const PageGeometry& page, const TextLine& line) {
    const raster::Rect clip{page.X(1.5f), page.Y(line.top), page.X(16.5f), page.Y(line.bottom)};
    const float width = static_cast<float>(canvas.TextWidth(line.text));
    // With offX 0, 200 pixels per cm and a text 300 pixels wide, it starts at 1800 - 150 = 1650. A
    // text wider than the 15 cm clip loses both ends.
    const int left = render::TruncToInt(page.offX + 9.0f * page.pxX - width / 2.0f);
    canvas.TextRect(clip, left, clip.top, line.text);
}

void DrawTexts(raster::Canvas& canvas, const PageGeometry& page, const PrintSheet& sheet,
               const PrintCorrection& correction) {
    const int ppi = canvas.font.pixelsPerInch;
    canvas.brush.color = raster::kWhite;
    canvas.font.name = "Verdana";
    canvas.font.color = raster::kBlack;
    canvas.font.bold = true;
    // The title's height follows the horizontal scale, the footnotes' the vertical one.
    canvas.font.height = render::CellHeight(72.0f, page.pxX, ppi);
    DrawText(canvas, page, {-0.5f, 0.5f, sheet.Title});
    canvas.font.height = render::CellHeight(43.2f, page.pxY, ppi);
    DrawText(canvas, page, {26.7f, 27.3f, sheet.Foot1});
    canvas.font.bold = false;
    canvas.font.height = render::CellHeight(36.0f, page.pxY, ppi);
    DrawText(canvas, page, {27.3f, 27.8f, sheet.Foot2});
    // The note of a correction, in Foot2's font, between board 2's marks and Foot1.
    if (IsActive(correction)) {
        DrawText(canvas, page, {26.05f, 26.55f, CorrectionNote(correction)});
    }
}

}  // namespace

void PrintPage(raster::Canvas& canvas, int pageWidth, int pageHeight, float resolutionX,
               float resolutionY, const PrintSheet& sheet, model::ProgressSink& progress,
               const PrintCorrection& correction) {
    // This check and the next precede the first drawing call, so refused input leaves the canvas
    // untouched.
    if (canvas.font.pixelsPerInch <= 0) {
        throw base::Error("Invalid font resolution");
    }
    CheckCorrection(correction);
    // The factors change the resolution while the page keeps its size in pixels: 600 dpi with a
    // factor of 1.01 is laid out at 606 dpi, which enlarges what is placed through page by 1%.
    const PageGeometry page(pageWidth, pageHeight, resolutionX * correction.x,
                            resolutionY * correction.y);
    raster::Bitmap image(page.BoardWidth(), page.BoardHeight(), raster::PixelFormat::Mono1);
    ClearPage(canvas, pageWidth, pageHeight);
    // One list serves both boards, so their crosses share the same centres; an empty list draws
    // none.
    const std::vector<CrossCentre> crosses = HasRegistration(sheet)
                                                 ? RegistrationCentres(sheet.Board1, sheet.Board2)
                                                 : std::vector<CrossCentre>{};
    PrintBoard(canvas, image, page,
               {sheet.Board1, sheet.Black1, kBoard1Top, "Drucke Platine 1 ...", crosses, true},
               progress);
    PrintBoard(canvas, image, page,
               {sheet.Board2, sheet.Black2, kBoard2Top, "Drucke Platine 2 ...", crosses, false},
               progress);
    DrawCutMarks(canvas, page);
    DrawTexts(canvas, page, sheet, correction);
    if (sheet.ProofMarks) {
        // SheetLine gets the device's own resolution, not the corrected one held by page, because
        // it states the factors separately.
        DrawProofMarks(canvas, page, sheet, SheetLine(sheet, resolutionX, resolutionY, correction));
    }
}

}  // namespace render
