#pragma once

#include <QImage>
#include <QSize>

#include "raster/Bitmap.h"

namespace ui {

// The 1-bit page shrunk to size (at most the page's own size) by area averaging: each shown
// pixel is as grey as the share of black in the page pixels it stands for, so a hairline thinner
// than a shown pixel is a light grey line instead of vanishing or turning bold. Greyscale, white
// paper. A size larger than the page in a direction repeats page pixels in that direction.
QImage AveragedPage(const raster::Bitmap& page, QSize size);

}  // namespace ui
