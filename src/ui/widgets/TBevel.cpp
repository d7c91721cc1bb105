/*
 * Paints a line two pixels thick, dark then light in the palette's colours, along the top or the
 * right edge of the widget.
 */
#include "ui/widgets/TBevel.h"

#include <QPainter>

namespace ui {

TBevel::TBevel(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    if (shape_ == Shape::TopLine) {
        painter.setPen(dark);
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(light);
        painter.drawLine(0, 1, width() - 1, 1);
    } else {
        // In a widget 10 wide the dark line is at x = 8 and the light one at 9, the last column.
        const int x = width() - 2;
        painter.setPen(dark);
        painter.drawLine(x, 0, x, height() - 1);
        painter.setPen(light);
        painter.drawLine(x + 1, 0, x + 1, height() - 1);
    }
}

}  // namespace ui
