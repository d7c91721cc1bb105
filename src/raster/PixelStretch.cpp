#include "raster/PixelStretch.h"

#include <vector>

#include "raster/RasterOps.h"

namespace raster {

namespace {

// The AND of the colours in one block of source pixels: black wins over every other colour.
Color BlockColor(const Bitmap& src, int x0, int xn, int y0, int yn) {
    Color color = kWhite;
    for (int y = y0; y < y0 + yn; ++y) {
        for (int x = x0; x < x0 + xn; ++x) {
            color &= src.Pixel(x, y);
        }
    }
    return color;
}

}  // namespace

void PixelStretch(Bitmap& dst, const Bitmap& src, const StretchRunTable& xs,
                  const StretchRunTable& ys, RasterOp op) {
    // Rows that take the same source rows as the row above repeat it, so a stretched image
    // computes each distinct row's colours once.
    std::vector<Color> row(static_cast<std::size_t>(xs.Count()));
    for (int ky = 0; ky < ys.Count(); ++ky) {
        if (ky == 0 || ys.Lo(ky) != ys.Lo(ky - 1) || ys.Len(ky) != ys.Len(ky - 1)) {
            for (int kx = 0; kx < xs.Count(); ++kx) {
                row[kx] = BlockColor(src, xs.Lo(kx), xs.Len(kx), ys.Lo(ky), ys.Len(ky));
            }
        }
        const int y = ys.First() + ky;
        for (int kx = 0; kx < xs.Count(); ++kx) {
            const int x = xs.First() + kx;
            dst.SetPixel(x, y, ApplyRasterOp(op, dst.Pixel(x, y), row[kx]));
        }
    }
}

}  // namespace raster
