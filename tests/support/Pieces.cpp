/*
 * Builds in-memory artwork and wraps it in parts for tests. MonoArt and SolidArt make 1-bit
 * bitmaps, and Piece takes its pixel size from whichever bitmap it is given.
 */
#include "Pieces.h"

#include <utility>

using namespace model;

namespace testsupport {

std::shared_ptr<raster::Bitmap> MonoArt(int width, int height,
                                        const std::function<bool(int x, int y)>& black) {
    auto art = std::make_shared<raster::Bitmap>(width, height, raster::PixelFormat::Mono1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            art->SetPixel(x, y, black(x, y) ? raster::kBlack : raster::kWhite);
        }
    }
    return art;
}

std::shared_ptr<raster::Bitmap> SolidArt(int width, int height, raster::Color fill) {
    auto art = std::make_shared<raster::Bitmap>(width, height, raster::PixelFormat::Mono1);
    art->Fill(fill);
    return art;
}

TPart Piece(std::shared_ptr<const raster::Bitmap> art, float posX, float posY, std::string name) {
    TPart part;
    // The size is read before art is moved into the part, since a moved-from shared_ptr is null.
    // art must not be null.
    part.PixelWidth = static_cast<std::uint32_t>(art->Width());
    part.PixelHeight = static_cast<std::uint32_t>(art->Height());
    part.PosX = posX;
    part.PosY = posY;
    part.Bitmap = std::move(art);
    part.Name = std::move(name);
    return part;
}

}  // namespace testsupport
