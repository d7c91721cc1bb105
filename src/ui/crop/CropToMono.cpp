/*
 * Cuts the piece out of the picture by passing its inclusive rectangle to picture::CutOutMono.
 */
#include "ui/crop/CropToMono.h"

namespace ui {

raster::Bitmap CropToMono(const raster::Bitmap& picture, int left, int top, int right, int bottom,
                          int percent) {
    return picture::CutOutMono(picture, left, top, right, bottom, percent);
}

}  // namespace ui
