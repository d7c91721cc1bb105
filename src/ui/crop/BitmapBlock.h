#pragma once

#include <QImage>

#include "raster/Bitmap.h"

namespace ui {

// A QImage of the w x h block at (x, y) of a bitmap, for painting a part of a large picture
// without converting the whole of it. The block must lie inside the bitmap; it is a copy.
QImage BitmapBlock(const raster::Bitmap& bitmap, int x, int y, int w, int h);

}  // namespace ui
