/*
 * Draws rectangles, lines and text into the target bitmap using the current pen, brush and font.
 * Each drawing call builds a SpanPainter for its clip area and sends its fills through it,
 * directly or by way of a LinePainter. MoveTo and LineTo share a position and a dash phase that
 * persist between calls, and the font renderer is created on first use and then kept.
 */
#include "raster/Canvas.h"

#include <algorithm>
#include <limits>

#include "raster/FontRenderer.h"
#include "raster/LinePainter.h"
#include "raster/SpanPainter.h"

namespace raster {

namespace {

// Paints the ink of one glyph whose image has its top-left pixel at (x, y).
void PaintGlyph(SpanPainter& painter, const GlyphImage& glyph, std::int64_t x, std::int64_t y) {
    const Rect& clip = painter.Clip();
    for (int row = 0; row < glyph.rows; ++row) {
        // Rows outside the clip are dropped before their pixels are scanned; columns are left to
        // the painter.
        if (y + row < clip.top || y + row >= clip.bottom) {
            continue;
        }
        int col = 0;
        while (col < glyph.width) {
            if (!glyph.Ink(col, row)) {
                ++col;
                continue;
            }
            // Adjacent ink pixels become one fill: ink in columns 1, 2 and 4 gives the spans 1 to
            // 3 and 4 to 5, ends excluded.
            const int start = col;
            while (col < glyph.width && glyph.Ink(col, row)) {
                ++col;
            }
            painter.Fill(x + start, y + row, x + col, y + row + 1);
        }
    }
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(target) {}

// Defined here because destroying the owned FontRenderer needs its complete type.
Canvas::~Canvas() = default;

FontRenderer& Canvas::Fonts() {
    if (!fonts_) {
        fonts_ = std::make_unique<FontRenderer>();
    }
    return *fonts_;
}

// Corners may come in any order, and the right and bottom edges are exclusive: from (0, 0) to (10,
// 5) the outline runs along columns 0 and 9 and rows 0 and 4.
void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    // 64 bits, so that x2 - 1 and the pen's reach cannot overflow at the ends of int.
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom) {
        return;
    }
    SpanPainter painter(target_, {0, 0, target_.Width(), target_.Height()});
    painter.SetColor(brush.color);
    // The interior goes first, so that the outline lies over it.
    painter.Fill(left, top, right, bottom);

    if (pen.style == PenStyle::Dash) {
        // Around the outline clockwise, each corner drawn as the start of the next side.
        LinePainter lines(painter, pen, brush.color);
        // Each side starts with the phase the previous one returned, which carries the dash
        // pattern around the corners.
        std::int64_t phase = lines.Draw(left, top, right - 1, top, 0);
        phase = lines.Draw(right - 1, top, right - 1, bottom - 1, phase);
        phase = lines.Draw(right - 1, bottom - 1, left, bottom - 1, phase);
        lines.Draw(left, bottom - 1, left, top, phase);
        return;
    }
    // A solid outline is four bands: the square pen on every outline pixel.
    const std::int64_t w = std::max(pen.width, 1);
    // Width 3 gives h = 1 and covers one pixel either side of the outline; width 4 gives h = 2,
    // with two pixels before it and one after.
    const std::int64_t h = w / 2;
    painter.SetColor(pen.color);
    painter.Fill(left - h, top - h, right - 1 - h + w, top - h + w);
    painter.Fill(left - h, bottom - 1 - h, right - 1 - h + w, bottom - 1 - h + w);
    painter.Fill(left - h, top - h, left - h + w, bottom - 1 - h + w);
    painter.Fill(right - 1 - h, top - h, right - 1 - h + w, bottom - 1 - h + w);
}

void Canvas::FillRect(const Rect& rect) {
    SpanPainter painter(target_, {0, 0, target_.Width(), target_.Height()});
    painter.SetColor(brush.color);
    painter.Fill(rect.left, rect.top, rect.right, rect.bottom);
}

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
    // A new path restarts the dash pattern, while successive LineTo calls continue it.
    dashPhase_ = 0;
}

void Canvas::LineTo(int x, int y) {
    SpanPainter painter(target_, {0, 0, target_.Width(), target_.Height()});
    LinePainter lines(painter, pen, brush.color);
    dashPhase_ = lines.Draw(penX_, penY_, x, y, dashPhase_);
    penX_ = x;
    penY_ = y;
}

int Canvas::TextWidth(std::string_view text) {
    const std::int64_t width = Fonts().TextWidth(font, text);
    // A width beyond int is capped at the largest int instead of wrapping.
    return static_cast<int>(std::min<std::int64_t>(width, std::numeric_limits<int>::max()));
}

// Depends on the font alone, so empty text has the same height.
int Canvas::TextHeight(std::string_view) {
    const FontMetrics metrics = Fonts().Metrics(font);
    return metrics.ascent + metrics.descent;
}

void Canvas::TextRect(const Rect& clip, int x, int y, std::string_view text) {
    SpanPainter painter(target_, clip);
    painter.SetColor(brush.color);
    // The background is painted even when there is no text to draw.
    painter.Fill(clip.left, clip.top, clip.right, clip.bottom);
    if (painter.ClipEmpty() || text.empty()) {
        return;
    }
    // y is the top of the text line: with y = 100 and ascent 12 the baseline is 112, and a glyph
    // whose top is 9 starts at row 103.
    const std::int64_t baseline = std::int64_t{y} + Fonts().Metrics(font).ascent;
    painter.SetColor(font.color);
    // Here pen is the glyph's horizontal offset within the text and hides the canvas's drawing
    // pen.
    Fonts().ForEachGlyph(font, text, [&](const GlyphImage& glyph, std::int64_t pen) {
        PaintGlyph(painter, glyph, x + pen + glyph.left, baseline - glyph.top);
    });
}

}  // namespace raster
