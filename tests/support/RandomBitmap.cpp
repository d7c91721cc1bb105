/*
 * Fills a bitmap with random pixels drawn from the caller's generator.
 */
#include "RandomBitmap.h"

namespace testsupport {

raster::Bitmap RandomBitmap(std::mt19937& rng, int width, int height, raster::PixelFormat format) {
    using namespace raster;
    Bitmap bmp(width, height, format);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<std::uint32_t> anyColor(0, 0xFFFFFF);
    for (int y = 0; y < height; ++y) {
        Color color = kWhite;
        for (int x = 0; x < width; ++x) {
            const int choice = pick(rng);
            if (format == PixelFormat::Mono1) {
                // One draw in four swaps black and white, so runs average about four pixels; other
                // formats get a quarter black, a quarter white and random colours for the rest.
                color = choice == 0 ? kWhite - color : color;
            } else {
                color = choice == 0 ? kBlack : choice == 1 ? kWhite : anyColor(rng);
            }
            bmp.SetPixel(x, y, color);
        }
    }
    return bmp;
}

}  // namespace testsupport
