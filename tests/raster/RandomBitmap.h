#pragma once

#include <random>

#include "raster/Bitmap.h"

namespace raster::testing {

// A bitmap of random content in which black and white are common, so raster operations and
// black-wins shrinking meet every combination. Mono1 rows come in short runs, as artwork does.
inline Bitmap RandomBitmap(std::mt19937& rng, int width, int height, PixelFormat format) {
    Bitmap bmp(width, height, format);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<std::uint32_t> anyColor(0, 0xFFFFFF);
    for (int y = 0; y < height; ++y) {
        Color color = kWhite;
        for (int x = 0; x < width; ++x) {
            const int choice = pick(rng);
            if (format == PixelFormat::Mono1) {
                color = choice == 0 ? kWhite - color : color;
            } else {
                color = choice == 0 ? kBlack : choice == 1 ? kWhite : anyColor(rng);
            }
            bmp.SetPixel(x, y, color);
        }
    }
    return bmp;
}

}  // namespace raster::testing
