#include "ui/crop/CropGestures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace ui {

CropGestures::CropGestures(CropGestureHost host) : host_(std::move(host)) {}

// Left: on a crop line it moves that edge, elsewhere it draws a new rectangle once the pointer
// has moved. Middle: pans the view.
void CropGestures::Press(const QMouseEvent& event) {
    if (event.button() == Qt::MiddleButton) {
        panning_ = true;
        panFrom_ = event.position();
        panScroll_ = QPoint(host_.ScrollX.value(), host_.ScrollY.value());
        host_.View.setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event.button() != Qt::LeftButton || !host_.Geometry()) {
        return;
    }
    leftHeld_ = true;
    drawing_ = false;
    pressAt_ = event.position();
    host_.Edge = EdgeNear(pressAt_);
}

void CropGestures::Move(const QMouseEvent& event) {
    const QPointF pos = event.position();
    if (panning_ && (event.buttons() & Qt::MiddleButton)) {
        const QPointF moved = pos - panFrom_;
        host_.ScrollX.setValue(panScroll_.x() - static_cast<int>(std::lround(moved.x())));
        host_.ScrollY.setValue(panScroll_.y() - static_cast<int>(std::lround(moved.y())));
        return;
    }
    if (!(event.buttons() & Qt::LeftButton)) {
        // A release that went elsewhere ends the drag.
        host_.Edge = DragEdge::None;
        leftHeld_ = false;
        drawing_ = false;
        ShowHoverCursor(pos);
        return;
    }
    if (!leftHeld_) {
        return;
    }
    if (host_.Edge != DragEdge::None) {
        MoveDraggedEdge(pos);
        return;
    }
    if (!drawing_ && (pos - pressAt_).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    drawing_ = true;
    DrawRectangle(pressAt_, pos);
}

void CropGestures::Release(const QMouseEvent& event) {
    if (event.button() == Qt::MiddleButton) {
        panning_ = false;
        host_.View.unsetCursor();
        return;
    }
    host_.Edge = DragEdge::None;
    leftHeld_ = false;
    drawing_ = false;
}

// The picture pixel under a view position, limited to the picture. Left of or above the
// picture's shown part it is the first visible column or row; right of or below it the drag
// goes on to the picture's last.
QPoint CropGestures::PixelAt(QPointF pos) const {
    const PixelBox pixels = PixelsAt(pos);
    return QPoint(pixels.Left, pixels.Top);
}

// Every picture pixel the view pixel at pos shows, limited to the picture.
PixelBox CropGestures::PixelsAt(QPointF pos) const {
    const CropGeometry& geometry = *host_.Geometry();
    const int viewX = std::max(static_cast<int>(std::floor(pos.x())), geometry.ViewLeft());
    const int viewY = std::max(static_cast<int>(std::floor(pos.y())), geometry.ViewTop());
    const int sx = host_.ScrollX.value();
    const int sy = host_.ScrollY.value();
    const int lastX = geometry.PictureWidth() - 1;
    const int lastY = geometry.PictureHeight() - 1;
    const CropAxis& x = geometry.X();
    const CropAxis& y = geometry.Y();
    // Zoomed in, the next view pixel may show the same picture pixel.
    const int left = x.IndexAt(viewX, sx);
    const int top = y.IndexAt(viewY, sy);
    const int right = std::max(left, x.IndexAt(viewX + 1, sx) - 1);
    const int bottom = std::max(top, y.IndexAt(viewY + 1, sy) - 1);
    return {std::clamp(left, 0, lastX), std::clamp(top, 0, lastY), std::clamp(right, 0, lastX),
            std::clamp(bottom, 0, lastY)};
}

// Zoomed out, one view pixel shows several picture pixels; the rectangle holds all those of
// both corner pixels, so a drag to the picture's last view pixel reaches its last column.
void CropGestures::DrawRectangle(QPointF from, QPointF to) {
    const PixelBox a = PixelsAt(from);
    const PixelBox b = PixelsAt(to);
    host_.SetCrop({std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                   std::max(a.Bottom, b.Bottom)});
}

void CropGestures::MoveDraggedEdge(QPointF pos) {
    const QPoint pixel = PixelAt(pos);
    switch (host_.Edge) {
        case DragEdge::Left:
            host_.Left.setValue(pixel.x());
            break;
        case DragEdge::Right:
            host_.Right.setValue(pixel.x());
            break;
        case DragEdge::Top:
            host_.Top.setValue(pixel.y());
            break;
        case DragEdge::Bottom:
            host_.Bottom.setValue(pixel.y());
            break;
        case DragEdge::None:
            break;
    }
}

// The crop line within a few pixels of the pointer, the nearest one if several are; a line
// counts only along the rectangle's side.
DragEdge CropGestures::EdgeNear(QPointF pos) const {
    const CropGeometry& geometry = *host_.Geometry();
    constexpr double kReach = 3.5;
    const CropAxis& x = geometry.X();
    const CropAxis& y = geometry.Y();
    const int sx = host_.ScrollX.value();
    const int sy = host_.ScrollY.value();
    const double left = x.FirstPixel(host_.Left.value(), sx) + 0.5;
    const double right = x.LastPixel(host_.Right.value(), sx) + 0.5;
    const double top = y.FirstPixel(host_.Top.value(), sy) + 0.5;
    const double bottom = y.LastPixel(host_.Bottom.value(), sy) + 0.5;
    const bool alongX =
        pos.x() > std::min(left, right) - kReach && pos.x() < std::max(left, right) + kReach;
    const bool alongY =
        pos.y() > std::min(top, bottom) - kReach && pos.y() < std::max(top, bottom) + kReach;
    const std::pair<double, DragEdge> candidates[] = {
        {alongY ? std::abs(pos.x() - left) : kReach, DragEdge::Left},
        {alongY ? std::abs(pos.x() - right) : kReach, DragEdge::Right},
        {alongX ? std::abs(pos.y() - top) : kReach, DragEdge::Top},
        {alongX ? std::abs(pos.y() - bottom) : kReach, DragEdge::Bottom},
    };
    DragEdge nearest = DragEdge::None;
    double distance = kReach;
    for (const auto& [away, edge] : candidates) {
        if (away < distance) {
            distance = away;
            nearest = edge;
        }
    }
    return nearest;
}

void CropGestures::ShowHoverCursor(QPointF pos) {
    if (!host_.Geometry() || panning_) {
        return;
    }
    switch (EdgeNear(pos)) {
        case DragEdge::Left:
        case DragEdge::Right:
            host_.View.setCursor(Qt::SizeHorCursor);
            break;
        case DragEdge::Top:
        case DragEdge::Bottom:
            host_.View.setCursor(Qt::SizeVerCursor);
            break;
        case DragEdge::None:
            host_.View.setCursor(Qt::CrossCursor);
            break;
    }
}

}  // namespace ui
