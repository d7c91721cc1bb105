#include "ui/CropToMono.h"

#include "raster/Blit.h"

namespace ui {

raster::Bitmap CropToMono(const raster::Bitmap& picture, int left, int top, int right, int bottom) {
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    raster::Bitmap piece(width, height, raster::PixelFormat::Mono1);
    // A copy into a 1-bit target already maps every colour but pure white to black.
    raster::BitBlt(piece, 0, 0, width, height, picture, left, top, raster::RasterOp::SrcCopy);
    return piece;
}

}  // namespace ui
