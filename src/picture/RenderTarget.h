#pragma once

#include <QImage>

#include "picture/Picture.h"
#include "picture/PictureSize.h"

namespace picture {

// The resolutions a document may be rendered at, and the one offered first.
inline constexpr int kRenderDpis[] = {300, 600, 1200, 2400};
inline constexpr int kDefaultRenderDpi = 1200;

// Which page of a document to render, counted from 1, and at how many dots per inch.
struct RenderChoice final {
    int Page = 1;
    int Dpi = kDefaultRenderDpi;
};

// The picture a document page of widthInches x heightInches becomes at dpi, sized and checked
// against the decoding limit before anything is rendered: one byte a pixel in the levels of
// LumaLevels.h, resolution dpi. Sizes are truncated to whole pixels, at least one.
Picture StartRendering(double widthInches, double heightInches, int dpi);

// How many rows to render at once, so that a band of 32-bit pixels stays small.
int BandRows(int width);

// Stores a rendered 32-bit band as rows top to top + rows - 1 of the target; rows the band does
// not cover become white.
void StoreBand(const QImage& band, raster::Bitmap& target, int top, int rows);

}  // namespace picture
