#include "ui/widgets/TPaintBox.h"

#include <QPainter>
#include <QTimer>

#include "ui/common/Application.h"

namespace ui {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor TPaintBox::ButtonFace() const {
    return palette().color(QPalette::Button);
}

QImage& TPaintBox::Canvas() {
    if (canvas_.size() != size()) {
        canvas_ = QImage(size(), QImage::Format_RGB32);
        canvas_.fill(ButtonFace());
    }
    return canvas_;
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ButtonFace());
    painter.drawImage(0, 0, canvas_);
    if (OnOverlay) {
        OnOverlay(painter);
    }
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    RequestPaint();
}

void TPaintBox::RequestPaint() {
    // Several size changes in a row give one drawing.
    if (paintRequested_) {
        return;
    }
    paintRequested_ = true;
    QTimer::singleShot(0, this, [this] {
        paintRequested_ = false;
        if (OnPaint) {
            Guarded(OnPaint);
        }
    });
}

}  // namespace ui
