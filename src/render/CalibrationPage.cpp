/*
 * Draws a test page with two rulers, cut marks and wrapped text, either on a given canvas or into
 * a new one-bit bitmap. Both ways go through PrintCalibrationPage, which builds the one
 * PageGeometry that the drawing steps share. The text comes in as paragraphs, which
 * CalibrationLines can supply.
 */
#include "render/CalibrationPage.h"

#include "render/CutMarks.h"
#include "render/Ruler.h"
#include "render/SheetBitmap.h"

namespace render {

namespace {

// The paragraphs: from 13 cm down the page, below board 1's marks, as wide as the board.
constexpr float kTextLeft = 1.0f;
constexpr float kTextRight = 17.0f;
constexpr float kTextTop = 13.0f;
constexpr float kTextCell = 0.45f;
constexpr float kLinePitch = 0.65f;

void ClearPage(raster::Canvas& canvas, int pageWidth, int pageHeight) {
    canvas.brush.color = raster::kWhite;
    canvas.FillRect({0, 0, pageWidth, pageHeight});
}

void DrawRulers(raster::Canvas& canvas, const PageGeometry& page, float resolutionX,
                float resolutionY) {
    const PagePoint zero = CalibrationZero(page);
    // Each ruler takes the resolution along its own axis and the page's scale across it.
    DrawRuler(canvas, {RulerAxis::Across, zero, kAcrossRulerMm, resolutionX, page.pxY});
    DrawRuler(canvas, {RulerAxis::Down, zero, kDownRulerMm, resolutionY, page.pxX});
    DrawRulerZero(canvas, zero, page.pxY);
}

// Splits text at spaces into lines no wider than width pixels; a word wider than that gets a
// line of its own and is cut at the page's edge.
std::vector<std::string> Wrap(raster::Canvas& canvas, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // Runs once more with start equal to the size, so an empty text still gives one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + ' ' + word;
        // Without the test for an empty line, a first word that is too wide would put an empty
        // line ahead of itself.
        if (!line.empty() && canvas.TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

void DrawParagraphs(raster::Canvas& canvas, const PageGeometry& page,
                    const std::vector<std::string>& paragraphs) {
    canvas.brush.color = raster::kWhite;
    canvas.font.name = "Verdana";
    canvas.font.color = raster::kBlack;
    canvas.font.height = TruncToInt(kTextCell * page.pxY);
    const int left = page.X(kTextLeft);
    const int right = page.X(kTextRight);
    float top = kTextTop;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // Set before Wrap, which measures on this same canvas, so that the heading is measured in
        // bold.
        canvas.font.bold = i == 0;  // the heading
        for (const std::string& line : Wrap(canvas, paragraphs[i], right - left)) {
            // Pixels are worked out afresh from the running position (13.0, 13.65, 14.3), so
            // rounding to pixels does not add up down the page.
            const raster::Rect clip{left, page.Y(top), right, page.Y(top + kTextCell)};
            canvas.TextRect(clip, left, clip.top, line);
            top += kLinePitch;
        }
    }
}

}  // namespace

// The heading has to stay first, as DrawParagraphs sets index 0 in bold. The lengths 180 and 270
// mm are written out in the text, so a change of kAcrossRulerMm or kDownRulerMm has to be followed
// here.
std::vector<std::string> CalibrationLines(const CalibrationFacts& facts) {
    return {
        "Kalibrierseite",
        "Drucker: " + facts.printerName,
        "Auflösung: " + std::to_string(facts.dpiX) + " × " + std::to_string(facts.dpiY) + " dpi",
        "Datum: " + facts.date,
        "Messen Sie mit einem genauen Lineal die Länge des waagerechten Lineals von 0 bis 180 mm "
        "und die des senkrechten von 0 bis 270 mm, jeweils von der Mitte des Striches bei 0 bis "
        "zur Mitte des letzten Striches, und geben Sie beide Längen im Dialog „Drucker "
        "kalibrieren“ ein. Drucken Sie diese Seite ohne Anpassung an die Seitengröße (100 %).",
    };
}

// DrawRulers places both rulers and the zero mark from this point, so they move together.
PagePoint CalibrationZero(const PageGeometry& page) {
    return page.At(-0.5f, -0.5f);
}

void PrintCalibrationPage(raster::Canvas& canvas, int pageWidth, int pageHeight, float resolutionX,
                          float resolutionY, const std::vector<std::string>& paragraphs) {
    const PageGeometry page(pageWidth, pageHeight, resolutionX, resolutionY);
    // Has to come before the other steps, because it fills the whole page and would wipe out what
    // they drew.
    ClearPage(canvas, pageWidth, pageHeight);
    DrawRulers(canvas, page, resolutionX, resolutionY);
    DrawCutMarks(canvas, page, CutMarkBoards::Board1);
    DrawParagraphs(canvas, page, paragraphs);
}

raster::Bitmap ComposeCalibrationBitmap(int dpi, const std::vector<std::string>& paragraphs) {
    const PageSize size = A4PageSize(dpi);
    raster::Bitmap page(size.width, size.height, raster::PixelFormat::Mono1);
    raster::Canvas canvas(page);
    const auto resolution = static_cast<float>(dpi);
    PrintCalibrationPage(canvas, size.width, size.height, resolution, resolution, paragraphs);
    return page;
}

}  // namespace render
