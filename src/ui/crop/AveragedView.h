#pragma once

#include <QImage>
#include <vector>

#include "raster/Bitmap.h"
#include "ui/crop/CropGeometry.h"

namespace ui {

// The picture as a zoomed view shows it: each pixel of the image is the average colour of the
// picture pixels its column and row spans cover, so that a zoomed-out view shows a one-pixel
// trace as grey instead of dropping it; zoomed in, a picture pixel repeats. The bitmap may be
// a block of the picture whose top-left pixel lies at (originX, originY) of the picture; every
// span must lie inside the block. At one picture pixel per image pixel the image is the
// picture's pixels exactly.
QImage AveragedView(const raster::Bitmap& bitmap, int originX, int originY,
                    const std::vector<CropAxis::Span>& columns,
                    const std::vector<CropAxis::Span>& rows);

}  // namespace ui
