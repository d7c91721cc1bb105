#pragma once

#include <cstdint>

#include "raster/Canvas.h"
#include "raster/SpanPainter.h"

namespace raster {

// Draws straight lines with a square pen.
//
// The thin path of a line from (x0, y0) to (x1, y1) is the Bresenham path without its end point:
// n = max(|x1 - x0|, |y1 - y0|) pixels, pixel i (0 <= i < n) stepping once along the longer axis
// and rounding the shorter one to the nearest pixel (halves away from the start). A pen of width
// w puts a w x w square on every pixel (x, y) of that path, covering x - w/2 .. x - w/2 + w - 1
// and the same rows; so width 1 draws the path itself, and a horizontal line of width w from
// x0 to x1 > x0 covers columns x0 - w/2 .. x1 - 1 - w/2 + w - 1: square ends, centred on the line.
//
// A dashed pen draws 6w pixels of the path, then leaves 2w, counted along the path from a phase
// the caller carries from one line to the next. The gaps are painted in the gap colour first, so
// a dash is never cut by the gap of a neighbouring pixel.
class LinePainter final {
public:
    LinePainter(SpanPainter& painter, const Pen& pen, Color gapColor);

    // Draws one line and returns the dash phase at its end point, within one period.
    std::int64_t Draw(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                      std::int64_t phase);

private:
    struct Path;

    void DrawRuns(const Path& path, std::int64_t first, std::int64_t last, std::int64_t phase,
                  bool gaps);
    void DrawRun(const Path& path, std::int64_t first, std::int64_t last);

    SpanPainter& painter_;
    Pen pen_;
    Color gapColor_;
    std::int64_t width_;
    std::int64_t half_;
};

}  // namespace raster
