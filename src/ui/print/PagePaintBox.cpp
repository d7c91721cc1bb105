/*
 * Fills itself with the button colour, then lets the owner's handler draw over it.
 */
#include "ui/print/PagePaintBox.h"

#include <QPainter>

namespace ui {

PagePaintBox::PagePaintBox(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (OnPaint) {
        OnPaint(painter);
    }
}

}  // namespace ui
