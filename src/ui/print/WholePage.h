#pragma once

#include <QSize>

#include "raster/Bitmap.h"

namespace ui {

// The largest size of the page's proportions that fits the view, at least one pixel each way.
QSize WholePageSize(QSize page, QSize view);

// The 1-bit page scaled to WholePageSize with the raster layer's stretch, so that where pixels
// are merged black wins and thin lines stay visible.
raster::Bitmap WholePage(const raster::Bitmap& page, QSize view);

}  // namespace ui
