/*
 * Strokes the board frames as straight lines that overrun the corners, converting each position
 * from cm to device pixels through PageGeometry. The pen's colour and width stay changed on the
 * caller's canvas, and its style is used as found.
 */
#include "render/CutMarks.h"

namespace render {

namespace {

void Line(raster::Canvas& canvas, const PageGeometry& page, float x1, float y1, float x2,
          float y2) {
    canvas.MoveTo(page.X(x1), page.Y(y1));
    canvas.LineTo(page.X(x2), page.Y(y2));
}

}  // namespace

void DrawCutMarks(raster::Canvas& canvas, const PageGeometry& page, CutMarkBoards boards) {
    const bool board2 = boards == CutMarkBoards::Both;
    canvas.pen.color = raster::kBlack;
    for (int pass = 0; pass <= CutMarkLastPass; ++pass) {
        const float width = pass == 0 ? FirstCutMarkPenWidth : CutMarkPenWidth;
        // Truncation makes the line thinner, not thicker: at 300 dpi, 0.025 cm is 2.95 pixels and
        // gives 2.
        canvas.pen.width = TruncToInt(width * page.pxX);
        const float d = static_cast<float>(pass) * CutMarkSpacing;
        // In pass 2, d is 0.2, so this line lies at 0.8 cm and runs from 0.2 to 17.8 cm.
        Line(canvas, page, d, 1.0f - d, 18.0f - d, 1.0f - d);
        Line(canvas, page, d, 11.0f + d, 18.0f - d, 11.0f + d);
        if (board2) {
            Line(canvas, page, d, 15.7f - d, 18.0f - d, 15.7f - d);
            Line(canvas, page, d, 25.7f + d, 18.0f - d, 25.7f + d);
        }
        Line(canvas, page, 1.0f - d, d, 1.0f - d, 12.0f - d);
        if (board2) {
            Line(canvas, page, 1.0f - d, 14.7f - d, 1.0f - d, 26.7f - d);
        }
        Line(canvas, page, 17.0f + d, d, 17.0f + d, 12.0f - d);
        if (board2) {
            Line(canvas, page, 17.0f + d, 14.7f - d, 17.0f + d, 26.7f - d);
        }
    }
}

}  // namespace render
