#pragma once

#include <cstdint>
#include <string>

#include "raster/Bitmap.h"
#include "raster/Canvas.h"

namespace testsupport {

// Where two images differ: how many pixels, the first of them in reading order with both of its
// colours, and the smallest rectangle that holds them all.
struct ImageDifference {
    // Set when the sizes differ; no pixel is compared then.
    std::string sizes;
    long count = 0;
    int firstX = 0;
    int firstY = 0;
    std::uint32_t got = 0;
    std::uint32_t want = 0;
    raster::Rect box;  // right and bottom exclusive; empty when no pixel differs
    // Rows of two 1-bit images whose padding bits differ, and the first of them.
    long paddingRows = 0;
    int firstPaddingRow = 0;

    bool Same() const { return sizes.empty() && count == 0 && paddingRows == 0; }
    void Add(int x, int y, std::uint32_t gotColor, std::uint32_t wantColor);
    // One line for a failure message: "same", or the sizes, count, first pixel and box.
    std::string Describe() const;
};

// Compares got(x, y) with want(x, y) for every pixel of area; both return a colour as a number,
// so images of any kind (bitmaps, Qt images, a rule) can be compared.
template <typename Got, typename Want>
ImageDifference ComparePixels(const raster::Rect& area, Got got, Want want) {
    ImageDifference difference;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t gotColor = got(x, y);
            const std::uint32_t wantColor = want(x, y);
            if (gotColor != wantColor) {
                difference.Add(x, y, gotColor, wantColor);
            }
        }
    }
    return difference;
}

// Two whole bitmaps, pixel by pixel whatever their formats. Two 1-bit bitmaps are compared byte
// for byte, row padding included, so a write past the right edge shows too.
ImageDifference CompareImages(const raster::Bitmap& got, const raster::Bitmap& want);

// The pixels of area in want against those of got shifted by (offsetX, offsetY); the difference
// names want's coordinates.
ImageDifference CompareArea(const raster::Bitmap& got, const raster::Bitmap& want,
                            const raster::Rect& area, int offsetX = 0, int offsetY = 0);

// Whether every padding bit after the rows of a 1-bit bitmap is white, as it must stay; true for
// the other formats.
bool MonoPaddingIsWhite(const raster::Bitmap& bitmap);

}  // namespace testsupport
