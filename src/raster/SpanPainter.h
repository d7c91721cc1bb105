#pragma once

#include <cstdint>

#include "raster/Bitmap.h"
#include "raster/Canvas.h"
#include "raster/Color.h"

namespace raster {

// Paints solid blocks of one colour into a bitmap, clipped to a rectangle that lies inside it.
// Coordinates are 64-bit so that callers may add pen widths and offsets to any int without
// overflowing; nothing outside the clip is ever touched.
class SpanPainter final {
public:
    // The clip is cut down to the bitmap; an inverted or empty clip paints nothing.
    SpanPainter(Bitmap& target, const Rect& clip);

    // On a Mono1 target every colour but pure white paints black; on Indexed8 the index
    // Bitmap::IndexOf gives.
    void SetColor(Color color) { color_ = color; }
    Color GetColor() const { return color_; }

    // Fills the pixels x0 <= x < x1, y0 <= y < y1.
    void Fill(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    const Rect& Clip() const { return clip_; }
    bool ClipEmpty() const { return clip_.left >= clip_.right || clip_.top >= clip_.bottom; }

private:
    void FillMono(int x0, int y0, int x1, int y1) const;
    void FillRow(std::uint8_t* row, int x0, int x1) const;

    Bitmap& target_;
    Rect clip_;
    Color color_ = 0;
};

}  // namespace raster
