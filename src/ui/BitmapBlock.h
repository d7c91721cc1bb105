#pragma once

#include <QImage>

#include "raster/Bitmap.h"

// A QImage of the w x h block at (x, y) of a bitmap, for painting a part of a large picture
// without converting the whole of it. The block must lie inside the bitmap.
//
// An Indexed8 block shares the bitmap's memory (the QImage must not outlive the bitmap or a change
// of its size); Rgb32 and Mono1 blocks are copies.
QImage BitmapBlock(const raster::Bitmap& bitmap, int x, int y, int w, int h);
