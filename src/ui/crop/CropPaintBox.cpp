#include "ui/crop/CropPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

CropPaintBox::CropPaintBox(QWidget* parent) : QWidget(parent) {
    // Moves without a button must arrive too: they end a drag whose release went elsewhere.
    setMouseTracking(true);
}

void CropPaintBox::paintEvent(QPaintEvent*) {
    if (OnPaint) {
        QPainter painter(this);
        OnPaint(painter);
    }
}

void CropPaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        OnMouseDown(*event);
    }
}

void CropPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove(*event);
    }
}

void CropPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) {
        OnMouseUp(*event);
    }
}

}  // namespace ui
