#include "ui/crop/CropGeometry.h"

#include <algorithm>

namespace ui {

CropGeometry::CropGeometry(int pictureWidth, int pictureHeight)
    : pictureWidth_(pictureWidth),
      pictureHeight_(pictureHeight),
      viewWidth_(std::min(kViewSize, pictureWidth)),
      viewHeight_(std::min(kViewSize, pictureHeight)),
      viewLeft_((kViewSize - viewWidth_) / 2),
      viewTop_((kViewSize - viewHeight_) / 2) {}

DragEdge CropGeometry::PickEdge(int x, int y) {
    const bool upperLeftHalf = x + y <= kViewSize;
    if (y > x) {
        return upperLeftHalf ? DragEdge::Left : DragEdge::Bottom;
    }
    return upperLeftHalf ? DragEdge::Top : DragEdge::Right;
}

int CropGeometry::EdgeValue(DragEdge edge, int x, int y, int scrollX, int scrollY) const {
    switch (edge) {
        case DragEdge::Left:
        case DragEdge::Right:
            return std::max(x - viewLeft_, 0) + scrollX;
        case DragEdge::Top:
        case DragEdge::Bottom:
            return std::max(y - viewTop_, 0) + scrollY;
        case DragEdge::None:
            break;
    }
    return 0;
}

std::optional<int> CropGeometry::LineX(int column, int scrollX) const {
    if (column - scrollX < 0) {
        return std::nullopt;
    }
    return viewLeft_ + column - scrollX;
}

std::optional<int> CropGeometry::LineY(int row, int scrollY) const {
    if (row - scrollY < 0) {
        return std::nullopt;
    }
    return viewTop_ + row - scrollY;
}

double CropGeometry::ExtentCm(int pixels, float pixelsPerMetre) {
    return static_cast<double>(pixels) * 100.0 / static_cast<double>(pixelsPerMetre);
}

}  // namespace ui
