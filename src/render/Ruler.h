#pragma once

#include "raster/Canvas.h"
#include "render/PageGeometry.h"

namespace render {

// The device pixels from a ruler's zero to its mark of mm millimetres at dpi dots per inch,
// rounded to the nearest pixel, so that no mark is off by more than half a pixel.
int RulerOffset(int mm, float dpi);

enum class RulerAxis { Across, Down };

// One millimetre ruler in black: a line from zero lengthMm millimetres along its axis, a tick at
// every millimetre pointing to the right (Down) or downwards (Across), longer every 5 mm and
// longest, with its number beside it, every 10 mm from 10 on. Lines are an odd number of pixels
// wide, so each lies centred on its device pixel.
struct Ruler {
    RulerAxis axis = RulerAxis::Across;
    PagePoint zero;
    int lengthMm = 0;
    float dpi = 0;            // along the ruler
    float pixelsPerCm = 0;    // across it, for tick lengths and the numbers' size
    bool numberZero = false;  // a ruler of its own numbers its zero tick too
};

void DrawRuler(raster::Canvas& canvas, const Ruler& ruler);

// The "0" of rulers that start at zero, above and left of it, clear of both rulers' ticks.
void DrawRulerZero(raster::Canvas& canvas, PagePoint zero, float pixelsPerCm);

// Width in pixels of the rulers' lines at pixelsPerCm: about 0.25 mm, as the cut marks, and odd.
int RulerLineWidth(float pixelsPerCm);

}  // namespace render
