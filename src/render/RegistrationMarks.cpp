/*
 * Places registration crosses around the pieces of both boards and paints them into each board's
 * image. The centres are computed once in the top view, with board 1's pieces mirrored into it,
 * and then drawn on both boards. Mirroring for board 1's image happens last, on whole pixel
 * rectangles, which keeps the two prints aligned.
 */
#include "render/RegistrationMarks.h"

#include <algorithm>
#include <cmath>

#include "render/PageGeometry.h"

namespace render {

namespace {

constexpr float kBoardWidthCm = 16.0f;
constexpr float kBoardHeightCm = 10.0f;

struct BoxCm {
    // The box starts inside out, so the first piece sets all four sides, and a box that got no
    // piece is still recognised by right < left.
    double left = 1e9;
    double top = 1e9;
    double right = -1e9;
    double bottom = -1e9;
    bool Empty() const { return right < left; }
};

void AddPieces(BoxCm& box, const model::TPlatine& board, bool mirrored) {
    for (const model::TPart& part : board) {
        // A negative scale gives a negative size; the footprint then lies on the other side.
        const double x1 = part.PosX;
        const double x2 = x1 + model::FootprintWidthCm(part);
        const double y1 = part.PosY;
        const double y2 = y1 + model::FootprintHeightCm(part);
        // A damaged file's piece without a size (resolution 0) has no place to go around.
        if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2)) {
            continue;
        }
        // Mirroring swaps the piece's ends: one from 2 to 5 cm lands at 16 - 5 = 11 and reaches to
        // 14. Only x changes, as the board is turned over sideways.
        const double left = mirrored ? kBoardWidthCm - std::max(x1, x2) : std::min(x1, x2);
        box.left = std::min(box.left, left);
        box.right = std::max(box.right, left + std::abs(x2 - x1));
        box.top = std::min({box.top, y1, y2});
        box.bottom = std::max({box.bottom, y1, y2});
    }
}

CrossCentre OnBoard(double x, double y) {
    // Keeps the whole arm on the board, with centres within 0.2 .. 15.8 by 0.2 .. 9.8 cm. Pieces
    // starting at x = 0.1 would put a centre at -0.1, which becomes 0.2, so the gap to the pieces
    // shrinks there.
    const double margin = kCrossArmCm;
    return {static_cast<float>(std::clamp(x, margin, kBoardWidthCm - margin)),
            static_cast<float>(std::clamp(y, margin, kBoardHeightCm - margin))};
}

struct PixelRect {
    int left, top, right, bottom;  // right and bottom exclusive
};

void FillRect(raster::Bitmap& board, PixelRect rect, bool mirrored, raster::Color color) {
    if (mirrored) {
        // Column c goes to width - 1 - c, and with exclusive ends left and right trade places: in
        // a width of 1000, [10, 13) becomes [987, 990). This must precede the clipping below,
        // which keeps SetPixel inside the bitmap.
        rect = {board.Width() - rect.right, rect.top, board.Width() - rect.left, rect.bottom};
    }
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, board.Height()); ++y) {
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, board.Width()); ++x) {
            board.SetPixel(x, y, color);
        }
    }
}

}  // namespace

bool HasRegistration(const PrintSheet& sheet) {
    return sheet.Registration && sheet.Side1 == model::Side::Oben &&
           sheet.Side2 == model::Side::Unten && sheet.Process1 == sheet.Process2 &&
           sheet.Process1 != model::Process::Frei &&
           !(sheet.Board1.empty() && sheet.Board2.empty());
}

std::vector<CrossCentre> RegistrationCentres(const model::TPlatine& top,
                                             const model::TPlatine& bottom) {
    BoxCm box;
    AddPieces(box, top, true);
    AddPieces(box, bottom, false);
    // Reached with pieces too, when none of them has a finite place and size.
    if (box.Empty()) {
        return {};
    }
    const double left = box.left - kCrossGapCm;
    const double right = box.right + kCrossGapCm;
    return {OnBoard(left, box.top - kCrossGapCm), OnBoard(right, box.top - kCrossGapCm),
            OnBoard(left, box.bottom + kCrossGapCm)};
}

void DrawRegistrationCrosses(raster::Bitmap& board, const std::vector<CrossCentre>& centres,
                             float pixelsPerCmX, float pixelsPerCmY, bool mirrored, bool black) {
    const raster::Color color = black ? raster::kWhite : raster::kBlack;
    const int armX = TruncToInt(kCrossArmCm * pixelsPerCmX);
    const int armY = TruncToInt(kCrossArmCm * pixelsPerCmY);
    // At low resolutions 0.2 mm is less than a pixel, about 0.76 at 96 dpi; a width of 0 would
    // make the line vanish.
    const int lineX = std::max(1, TruncToInt(kCrossLineCm * pixelsPerCmX));
    const int lineY = std::max(1, TruncToInt(kCrossLineCm * pixelsPerCmY));
    for (const CrossCentre& centre : centres) {
        const int x = TruncToInt(centre.x * pixelsPerCmX);
        const int y = TruncToInt(centre.y * pixelsPerCmY);
        FillRect(board, {x - armX, y - lineY / 2, x + armX + 1, y - lineY / 2 + lineY}, mirrored,
                 color);
        FillRect(board, {x - lineX / 2, y - armY, x - lineX / 2 + lineX, y + armY + 1}, mirrored,
                 color);
    }
}

}  // namespace render
