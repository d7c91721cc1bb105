#pragma once

#include <QPoint>
#include <QPointF>
#include <functional>

#include "ui/crop/BlackBounds.h"
#include "ui/crop/CropGeometry.h"

class QMouseEvent;
class QScrollBar;
class QSpinBox;
class QWidget;

namespace ui {

// What the crop view's mouse needs of its dialog.
struct CropGestureHost {
    QWidget& View;
    QScrollBar& ScrollX;
    QScrollBar& ScrollY;
    QSpinBox& Left;
    QSpinBox& Top;
    QSpinBox& Right;
    QSpinBox& Bottom;
    // The edge a drag moves, kept by the dialog, which shows it.
    DragEdge& Edge;
    // The view's arithmetic; none before a picture is shown.
    std::function<const CropGeometry*()> Geometry;
    std::function<void(const PixelBox&)> SetCrop;
};

// The mouse in the crop view. Left: on a crop line it moves that edge, elsewhere it draws a
// new rectangle once the pointer has moved a little. Middle: pans the view. The cursor shows
// what a press would do.
class CropGestures final {
public:
    explicit CropGestures(CropGestureHost host);

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);

private:
    // The picture pixel under a view position, limited to the picture.
    QPoint PixelAt(QPointF pos) const;
    PixelBox PixelsAt(QPointF pos) const;
    void MoveDraggedEdge(QPointF pos);
    void DrawRectangle(QPointF from, QPointF to);
    DragEdge EdgeNear(QPointF pos) const;
    void ShowHoverCursor(QPointF pos);

    CropGestureHost host_;
    // A left press that has not yet moved far enough to draw a rectangle.
    bool leftHeld_ = false;
    bool drawing_ = false;
    QPointF pressAt_;
    // Panning with the middle button: where it began, and the scroll position then.
    bool panning_ = false;
    QPointF panFrom_;
    QPoint panScroll_;
};

}  // namespace ui
