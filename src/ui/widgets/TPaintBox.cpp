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
    const qreal ratio = PixelRatio();
    const QSize pixels(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    if (canvas_.size() != pixels || canvas_.devicePixelRatio() != ratio) {
        canvas_ = QImage(pixels, QImage::Format_RGB32);
        canvas_.setDevicePixelRatio(ratio);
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
    // Moved to a screen of another pixel ratio: the canvas is drawn again at the new one.
    if (!canvas_.isNull() && canvas_.devicePixelRatio() != PixelRatio()) {
        RequestPaint();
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
