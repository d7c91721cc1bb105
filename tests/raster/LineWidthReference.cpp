/*
 * Thickens or thins the black areas of a one-bit image by brute force, giving the tests an
 * expected result for CompensateLineWidth. The input is unpacked once into a flat array, and each
 * output pixel searches its own neighbourhood there, so pixels already written never influence
 * later ones.
 */
#include "LineWidthReference.h"

#include <vector>

#include "raster/InkDisk.h"
#include "raster/LineWidth.h"

namespace testsupport {

namespace {

std::vector<bool> BlackPixels(const raster::Bitmap& mono) {
    std::vector<bool> black(static_cast<std::size_t>(mono.Width()) * mono.Height());
    for (int y = 0; y < mono.Height(); ++y) {
        for (int x = 0; x < mono.Width(); ++x) {
            black[static_cast<std::size_t>(y) * mono.Width() + x] =
                mono.Pixel(x, y) == raster::kBlack;
        }
    }
    return black;
}

}  // namespace

raster::Bitmap ReferenceLineWidth(const raster::Bitmap& mono, int micrometres,
                                  std::uint32_t pixelsPerMetreX, std::uint32_t pixelsPerMetreY) {
    const raster::InkDisk disk(raster::LineWidthRadius(micrometres, pixelsPerMetreX),
                               raster::LineWidthRadius(micrometres, pixelsPerMetreY), mono.Width(),
                               mono.Height());
    const std::vector<bool> black = BlackPixels(mono);
    const int w = mono.Width();
    const int h = mono.Height();
    // The disk is widest on its centre row, so this bounds dx for every dy; Covers then trims the
    // corners. With radius 5, dx runs to 5, but at dy 4 only offsets up to 3 pass.
    const int reachX = disk.HalfWidth(0);
    // Growing looks for one black pixel near; shrinking for one white pixel near.
    const bool grow = micrometres > 0;
    raster::Bitmap out(w, h, raster::PixelFormat::Mono1);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool found = false;
            for (int dy = -disk.Reach(); dy <= disk.Reach() && !found; ++dy) {
                for (int dx = -reachX; dx <= reachX && !found; ++dx) {
                    const int px = x + dx;
                    const int py = y + dy;
                    // Offsets outside the bitmap count as neither colour, so an all-black image
                    // does not shrink from its borders.
                    if (px < 0 || py < 0 || px >= w || py >= h || !disk.Covers(dx, dy)) {
                        continue;
                    }
                    found = black[static_cast<std::size_t>(py) * w + px] == grow;
                }
            }
            // Zero micrometres takes the shrinking branch; a disk of one pixel then copies the
            // input.
            const bool isBlack = grow ? found : !found;
            out.SetPixel(x, y, isBlack ? raster::kBlack : raster::kWhite);
        }
    }
    return out;
}

}  // namespace testsupport
