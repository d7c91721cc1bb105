#include "render/Ruler.h"

#include <cmath>
#include <string>

namespace render {

namespace {

// Tick lengths in cm: every millimetre, every 5 mm, every 10 mm.
constexpr float kShortTick = 0.2f;
constexpr float kMiddleTick = 0.35f;
constexpr float kLongTick = 0.5f;
// The numbers: cell height, and their gap to the end of the long tick, in cm.
constexpr float kNumberHeight = 0.3f;
constexpr float kNumberGap = 0.1f;

float TickLength(int mm) {
    if (mm % 10 == 0) {
        return kLongTick;
    }
    return mm % 5 == 0 ? kMiddleTick : kShortTick;
}

void UseNumberFont(raster::Canvas& canvas, float pixelsPerCm) {
    canvas.brush.color = raster::kWhite;
    canvas.font.name = "Verdana";
    canvas.font.bold = false;
    canvas.font.color = raster::kBlack;
    canvas.font.height = TruncToInt(kNumberHeight * pixelsPerCm);
}

// The point `along` pixels down the ruler and `across` pixels beside it.
PagePoint Offset(const Ruler& ruler, int along, int across) {
    if (ruler.axis == RulerAxis::Across) {
        return {ruler.zero.x + along, ruler.zero.y + across};
    }
    return {ruler.zero.x + across, ruler.zero.y + along};
}

void Line(raster::Canvas& canvas, PagePoint from, PagePoint to) {
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

// The number sits beyond its tick: centred below it on a ruler across, centred beside it on a
// ruler down.
void DrawNumber(raster::Canvas& canvas, const Ruler& ruler, int along, int mm) {
    const std::string text = std::to_string(mm);
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    const int gap = TruncToInt((kLongTick + kNumberGap) * ruler.pixelsPerCm);
    const PagePoint at = Offset(ruler, along, gap);
    const int left = ruler.axis == RulerAxis::Across ? at.x - width / 2 : at.x;
    const int top = ruler.axis == RulerAxis::Across ? at.y : at.y - height / 2;
    canvas.TextRect({left, top, left + width, top + height}, left, top, text);
}

}  // namespace

int RulerOffset(int mm, float dpi) {
    return static_cast<int>(std::lround(mm * static_cast<double>(dpi) / 25.4));
}

int RulerLineWidth(float pixelsPerCm) {
    return 2 * TruncToInt(0.0125f * pixelsPerCm) + 1;
}

void DrawRulerZero(raster::Canvas& canvas, PagePoint zero, float pixelsPerCm) {
    UseNumberFont(canvas, pixelsPerCm);
    const int gap = TruncToInt(kNumberGap * pixelsPerCm);
    const int right = zero.x - gap;
    const int bottom = zero.y - gap;
    const int left = right - canvas.TextWidth("0");
    const int top = bottom - canvas.TextHeight("0");
    canvas.TextRect({left, top, right, bottom}, left, top, "0");
}

void DrawRuler(raster::Canvas& canvas, const Ruler& ruler) {
    canvas.pen =
        raster::Pen{raster::kBlack, RulerLineWidth(ruler.pixelsPerCm), raster::PenStyle::Solid};
    UseNumberFont(canvas, ruler.pixelsPerCm);
    // The line ends on the last mark: LineTo leaves out its end point, so it goes one further.
    Line(canvas, ruler.zero, Offset(ruler, RulerOffset(ruler.lengthMm, ruler.dpi) + 1, 0));
    for (int mm = 0; mm <= ruler.lengthMm; ++mm) {
        const int along = RulerOffset(mm, ruler.dpi);
        const int length = TruncToInt(TickLength(mm) * ruler.pixelsPerCm);
        Line(canvas, Offset(ruler, along, 0), Offset(ruler, along, length));
        // Zero is marked once for both rulers of a corner, where its number would otherwise lie
        // among the other ruler's ticks.
        if (mm % 10 == 0 && (mm > 0 || ruler.numberZero)) {
            DrawNumber(canvas, ruler, along, mm);
        }
    }
}

}  // namespace render
