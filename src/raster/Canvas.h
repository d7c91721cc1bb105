#pragma once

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
// bottom edges are exclusive. Texts are UTF-8.
class Canvas {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Pen pen;
    Brush brush;
    Font font;

    Bitmap& Target() { return target_; }

    // Fills the inside with the brush colour and outlines it with the pen, centred on the edge.
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const Rect& rect);
    void MoveTo(int x, int y);
    // Draws from the current position to (x, y), the end point excluded, and moves there.
    void LineTo(int x, int y);

    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);
    // Fills clip with the brush colour and writes text with its cell's top-left at (x, y),
    // clipped to clip.
    void TextRect(const Rect& clip, int x, int y, std::string_view text);

private:
    FontRenderer& Fonts();

    Bitmap& target_;
    int penX_ = 0;
    int penY_ = 0;
    std::unique_ptr<FontRenderer> fonts_;
};

}  // namespace raster
