#pragma once

namespace render {

struct PagePoint {
    int x = 0;
    int y = 0;
};

// Where the sheet lies on a device page. The drawable area is taken to lie centred on an A4
// sheet; the page origin is the point 1.5 cm right of and below the paper's top-left corner.
// Every value is a 4-byte float, as the printed positions depend on that precision.
class PageGeometry final {
public:
    // Throws base::Error when a resolution is not a positive, finite number of a sane size.
    PageGeometry(int pageWidth, int pageHeight, float resolutionX, float resolutionY);

    float pxX = 0;   // device pixels per cm across
    float pxY = 0;   // device pixels per cm down
    float Wcm = 0;   // drawable width in cm
    float Hcm = 0;   // drawable height in cm
    float offX = 0;  // device x of the page origin
    float offY = 0;  // device y of the page origin

    // The device pixel of the page point (x, y) cm, truncated toward zero.
    PagePoint At(float x, float y) const;
    int X(float x) const;
    int Y(float y) const;

    // The board image: 16 cm x 10 cm in device pixels.
    int BoardWidth() const;
    int BoardHeight() const;
};

// The cell height in pixels of a font of `points` x pixelsPerCm / ppi points, the points counted
// as cell height (ascent + descent) at ppi pixels per inch, rounded to the nearest pixel. With
// 72, 43.2 and 36 points the cell comes out as almost exactly 1, 0.6 and 0.5 cm.
int CellHeight(float points, float pixelsPerCm, int ppi);

// Truncates toward zero; values beyond int (or NaN) saturate instead of being undefined.
int TruncToInt(float value);

}  // namespace render
