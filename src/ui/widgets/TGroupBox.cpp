#include "ui/widgets/TGroupBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace ui {

namespace {

// The caption starts this far from the left border, and the line stops this short of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

}  // namespace

TGroupBox::TGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect TGroupBox::CaptionRect() const {
    const QFontMetrics metrics(font());
    const int widest = std::max(width() - 2 * kCaptionIndent, 0);
    const int textWidth = std::min(metrics.horizontalAdvance(title()), widest);
    return {kCaptionIndent, 0, textWidth, metrics.height()};
}

int TGroupBox::FrameTop() const {
    return QFontMetrics(font()).height() / 2;
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched frame: a dark rectangle with a light one one pixel right and down.
    const QRect frame(0, FrameTop(), width() - 2, height() - FrameTop() - 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));

    if (title().isEmpty()) {
        return;
    }
    const QRect caption = CaptionRect();
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0),
                     palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const QString text = QFontMetrics(font()).elidedText(title(), Qt::ElideRight, caption.width());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace ui
