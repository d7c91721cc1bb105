/*
 * Paints the marks that lie over a drawn board in its view. Paint runs the outlines first, then
 * the hint, then the focus frame, so the frame ends up on top. The helpers set their own pen and
 * leave it set; Paint gives the caller's painter state back at the end.
 */
#include "ui/board/ViewMarks.h"

#include <QPainter>

#include "ui/board/BoardGeometry.h"
#include "ui/board/PiecesOutside.h"
#include "ui/widgets/TPaintBox.h"

namespace ui {

namespace {

void PaintOutsideOutlines(QPainter& painter, const TPaintBox& view, const model::TPlatine& pieces,
                          const QRect& place) {
    painter.setPen(QPen(ViewMarks::OutsideColour(), 2));
    painter.setBrush(Qt::NoBrush);
    for (const model::TPart& part : pieces) {
        if (!PiecesOutside::LiesOutside(part)) {
            continue;
        }
        // The part beyond the view is left out, so that every edge left stays in sight.
        const QRect outline = PieceFootprint(part, place) & view.rect().adjusted(1, 1, -1, -1);
        if (!outline.isEmpty()) {
            // drawRect puts the right and bottom lines at x + width and y + height, hence the -1.
            // In a view 100 wide a clipped outline has its lines at 1 and 98, so the pen of width
            // 2 is not cut off at the border.
            painter.drawRect(outline.adjusted(0, 0, -1, -1));
        }
    }
}

void PaintHint(QPainter& painter, const TPaintBox& view, const QRect& place) {
    painter.setPen(view.palette().color(QPalette::PlaceholderText));
    // In a view too small for a board place is empty, so the hint is centred in the whole view.
    painter.drawText(place.isEmpty() ? view.rect() : place, Qt::AlignCenter | Qt::TextSingleLine,
                     ViewMarks::EmptyBoardHint());
}

void PaintFocusFrame(QPainter& painter, const TPaintBox& view) {
    // A light line, so that the board's own black frame stays the darkest edge in the view.
    QColor line = view.palette().color(QPalette::Highlight);
    line.setAlpha(160);
    painter.setPen(QPen(line, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(view.rect().adjusted(0, 0, -1, -1));
}

}  // namespace

void ViewMarks::Paint(QPainter& painter, const TPaintBox& view, const model::TPlatine& pieces,
                      const QRect& place) {
    painter.save();
    PaintOutsideOutlines(painter, view, pieces, place);
    if (pieces.empty()) {
        PaintHint(painter, view, place);
    }
    if (view.hasFocus()) {
        PaintFocusFrame(painter, view);
    }
    painter.restore();
}

QString ViewMarks::EmptyBoardHint() {
    return tr("Vorlage mit + oder Ctrl+I hinzufügen, oder hierher ziehen");
}

QColor ViewMarks::OutsideColour() {
    return QColor(0xE0, 0x10, 0x10);
}

}  // namespace ui
