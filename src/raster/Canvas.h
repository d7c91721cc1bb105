#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "raster/Bitmap.h"
#include "raster/Color.h"

namespace raster {

enum class PenStyle { Solid, Dash };

struct Pen {
    Color color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

struct Brush {
    Color color = kWhite;
};

struct Font {
    std::string name = "MS Sans Serif";  // fontconfig finds the closest installed family
    int size = 8;                        // points, used while height is 0
    int height = 0;                      // cell height (ascent + descent) in pixels when > 0
    bool bold = false;
    Color color = kBlack;
    int pixelsPerInch = 96;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class FontRenderer;

// Drawing on a bitmap in the manner of a GDI device context. Coordinates are pixels; right and
// bottom edges are exclusive. Texts are UTF-8. Any int coordinates are allowed; whatever falls
// outside the target is cut off. On a Mono1 target every colour but pure white draws black.
//
// The pen is a square of pen.width pixels (0 or less counts as 1) put on every pixel of a thin
// path: a pixel (x, y) of the path is covered by x - w/2 .. x - w/2 + w - 1 and the same rows.
// For a line the thin path runs from the current position to the end point, the end point
// excluded; a dashed pen draws 6 w pixels of it and leaves 2 w, the gaps painted with the brush
// colour, the pattern running on through consecutive LineTo calls and starting anew at MoveTo.
// For Rectangle(x1, y1, x2, y2) the thin path is the outline x1 .. x2 - 1, y1 .. y2 - 1. So a
// 3-pixel pen on Rectangle(0, 0, W, H) shows 2 pixels along each edge of a W x H target, a
// 2-pixel pen 1 pixel along the left and top edges and 2 along the right and bottom ones.
//
// Text is drawn with crisp 1-bit glyphs on every target (see FontRenderer).
class Canvas final {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Pen pen;
    Brush brush;
    Font font;

    Bitmap& Target() { return target_; }

    // Fills x1 .. x2 - 1, y1 .. y2 - 1 with the brush colour and outlines it with the pen,
    // centred on the outermost pixels. The corners may come in any order; an empty rectangle
    // draws nothing. The current position does not change.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills left .. right - 1, top .. bottom - 1 with the brush colour, no outline.
    void FillRect(const Rect& rect);
    void MoveTo(int x, int y);
    // Draws from the current position to (x, y), the end point excluded, and moves there.
    void LineTo(int x, int y);

    // The advance width of the text in pixels.
    int TextWidth(std::string_view text);
    // The font's cell height (ascent + descent), whatever the text.
    int TextHeight(std::string_view text);
    // Fills clip with the brush colour and writes text with its cell's top-left at (x, y),
    // clipped to clip.
    void TextRect(const Rect& clip, int x, int y, std::string_view text);

private:
    FontRenderer& Fonts();

    Bitmap& target_;
    int penX_ = 0;
    int penY_ = 0;
    std::int64_t dashPhase_ = 0;
    std::unique_ptr<FontRenderer> fonts_;
};

}  // namespace raster
