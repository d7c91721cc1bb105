#include "ui/board/PieceDragger.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "render/DrawPlatine.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/ShowPlatine.h"
#include "ui/board/ViewMarks.h"
#include "ui/document/LayoutDocument.h"
#include "ui/widgets/TListBox.h"
#include "ui/widgets/TPaintBox.h"

namespace ui {

namespace {

constexpr float kKeyStepCm = 0.01f;
constexpr float kShiftKeyStepCm = 0.1f;
// The position label sits this far right of and below the pointer.
constexpr int kLabelOffset = 14;
constexpr int kLabelPadding = 3;

QString Cm(double value) {
    return QLocale().toString(value, 'f', 3) + QStringLiteral(" cm");
}

}  // namespace

PieceDragger::PieceDragger(TPaintBox& view, LayoutDocument& document, int board,
                           std::function<bool()> fast)
    : view_(view), document_(document), board_(board), fast_(std::move(fast)) {
    view_.setMouseTracking(true);
    view_.setFocusPolicy(Qt::StrongFocus);
    view_.OnOverlay = [this](QPainter& painter) { PaintOverlay(painter); };
    view_.installEventFilter(this);
}

const model::TPlatine& PieceDragger::Pieces() const {
    return *document_.Board(board_).Pieces;
}

bool PieceDragger::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return MousePress(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            MouseMove(*static_cast<QMouseEvent*>(event));
            return drag_.has_value();
        case QEvent::MouseButtonRelease:
            if (drag_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                MouseRelease(*static_cast<QMouseEvent*>(event));
                return true;
            }
            return false;
        case QEvent::KeyPress:
            return KeyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            FocusIn(*static_cast<QFocusEvent*>(event));
            return false;
        case QEvent::FocusOut:
            ++run_;
            view_.update();
            return false;
        default:
            return QObject::eventFilter(watched, event);
    }
}

bool PieceDragger::MousePress(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || drag_) {
        return false;
    }
    ++run_;
    const QPoint at = event.position().toPoint();
    const int index = PieceAt(Pieces(), FitBoard(view_.width(), view_.height()), at);
    // A press beside every piece leaves the selection as it is.
    if (index < 0) {
        return false;
    }
    document_.SelectPiece(board_, index);
    drag_ = Drag{index, at, Pieces()[static_cast<std::size_t>(index)].Head(), QPoint(), at};
    shownPiece_ =
        PieceRect(drag_->head, FitBoard(view_.width(), view_.height())).adjusted(-1, -1, 1, 1);
    return true;
}

void PieceDragger::Follow(const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    QPoint delta = at - drag_->start;
    // Shift keeps the move on the axis the pointer has gone further along.
    if (event.modifiers() & Qt::ShiftModifier) {
        if (std::abs(delta.x()) >= std::abs(delta.y())) {
            delta.setY(0);
        } else {
            delta.setX(0);
        }
    }
    drag_->delta = delta;
    drag_->pointer = at;
}

void PieceDragger::MouseMove(const QMouseEvent& event) {
    if (!drag_) {
        ShowCursorFor(event.position().toPoint());
        return;
    }
    Follow(event);
    if (fast_()) {
        DrawFastFrame();
        return;
    }
    // In full mode the drawing stays; only the places the outline leaves and enters are
    // painted again.
    const QRect now = OverlayRect();
    view_.update(shownOverlay_ | now);
    shownOverlay_ = now;
}

// Fast mode shows the board as it would be with the piece at its new place. The board is drawn
// whole into a frame kept for the drag, but only the places the piece left and entered are
// copied to the view and painted, which costs far less than showing the whole board anew.
void PieceDragger::DrawFastFrame() {
    const QRect place = FitBoard(view_.width(), view_.height());
    if (place.isEmpty()) {
        return;
    }
    const qreal ratio = view_.PixelRatio();
    const QSize pixels = BoardPixels(place, ratio);
    if (frame_.Width() != pixels.width() || frame_.Height() != pixels.height()) {
        frame_ = raster::Bitmap(pixels.width(), pixels.height());
    }
    model::TPlatine moved = Pieces();
    static_cast<model::PartHead&>(moved[static_cast<std::size_t>(drag_->index)]) = MovedHead();
    render::DrawPlatine(frame_, moved, true, view_.Tag == 1, noProgress_);

    const QRect piece = PieceRect(MovedHead(), place).adjusted(-1, -1, 1, 1);
    const QRect changed = (shownPiece_ | piece) & place;
    shownPiece_ = piece;
    if (!changed.isEmpty() && !frame_.Empty()) {
        // The frame is in screen pixels; the part copied is the changed place in them.
        const QRectF source(QRectF(changed.translated(-place.topLeft())).topLeft() * ratio,
                            QSizeF(changed.size()) * ratio);
        QPainter painter(&view_.Canvas());
        painter.drawImage(QRectF(changed), BoardImage(frame_, ratio), source);
    }
    const QRect overlay = OverlayRect();
    view_.update(changed | shownOverlay_ | overlay);
    shownOverlay_ = overlay;
}

void PieceDragger::MouseRelease(const QMouseEvent& event) {
    Follow(event);
    const bool moved = !drag_->delta.isNull();
    const int index = drag_->index;
    const model::PartHead head = MovedHead();
    drag_.reset();
    view_.update(shownOverlay_);
    shownOverlay_ = QRect();
    if (moved) {
        document_.MovePiece(board_, index, head.PosX, head.PosY);
    }
}

// Tabbed into, the view shows its focus frame; with no piece chosen yet the first one is, so
// that the arrow keys move a piece at once.
void PieceDragger::FocusIn(const QFocusEvent& event) {
    ++run_;
    view_.update();
    const bool byKeys =
        event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
    if (byKeys && !Pieces().empty() && SelectedLine(*document_.Board(board_).List) < 0) {
        document_.SelectPiece(board_, 0);
    }
}

bool PieceDragger::KeyPress(const QKeyEvent& event) {
    const float step = (event.modifiers() & Qt::ShiftModifier) ? kShiftKeyStepCm : kKeyStepCm;
    float dx = 0.0f;
    float dy = 0.0f;
    switch (event.key()) {
        case Qt::Key_Left:
            dx = -step;
            break;
        case Qt::Key_Right:
            dx = step;
            break;
        case Qt::Key_Up:
            dy = -step;
            break;
        case Qt::Key_Down:
            dy = step;
            break;
        default:
            return false;
    }
    const int index = SelectedLine(*document_.Board(board_).List);
    if (drag_ || index < 0 || index >= static_cast<int>(Pieces().size())) {
        return false;
    }
    document_.NudgePiece(board_, index, dx, dy, run_);
    return true;
}

void PieceDragger::ShowCursorFor(QPoint point) {
    if (PieceAt(Pieces(), FitBoard(view_.width(), view_.height()), point) >= 0) {
        view_.setCursor(Qt::SizeAllCursor);
    } else {
        view_.unsetCursor();
    }
}

model::PartHead PieceDragger::MovedHead() const {
    model::PartHead moved = drag_->head;
    const QRect place = FitBoard(view_.width(), view_.height());
    moved.PosX = static_cast<float>(drag_->head.PosX + CmAcross(place, drag_->delta.x()));
    moved.PosY = static_cast<float>(drag_->head.PosY + CmDown(place, drag_->delta.y()));
    return moved;
}

QRect PieceDragger::OverlayRect() const {
    const QRect outline = PieceRect(MovedHead(), FitBoard(view_.width(), view_.height()));
    return outline.adjusted(-1, -1, 1, 1) | LabelRect().adjusted(-1, -1, 1, 1);
}

QString PieceDragger::LabelText() const {
    const model::PartHead moved = MovedHead();
    return QStringLiteral("X %1   Y %2").arg(Cm(moved.PosX), Cm(moved.PosY));
}

QRect PieceDragger::LabelRect() const {
    const QSize text = view_.fontMetrics().size(Qt::TextSingleLine, LabelText());
    QRect label(drag_->pointer + QPoint(kLabelOffset, kLabelOffset),
                text + QSize(2 * kLabelPadding, 2 * kLabelPadding));
    // Near the right or lower edge the label goes to the other side of the pointer.
    if (label.right() >= view_.width()) {
        label.moveRight(drag_->pointer.x() - kLabelOffset);
    }
    if (label.bottom() >= view_.height()) {
        label.moveBottom(drag_->pointer.y() - kLabelOffset);
    }
    return label;
}

void PieceDragger::PaintOverlay(QPainter& painter) const {
    ViewMarks::Paint(painter, view_, Pieces(), FitBoard(view_.width(), view_.height()));
    if (!drag_) {
        return;
    }
    const QRect outline = PieceRect(MovedHead(), FitBoard(view_.width(), view_.height()));
    if (!outline.isEmpty()) {
        // White under black dashes shows on a white and on a black board alike.
        const QRect line = outline.adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(line);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(line);
    }
    const QRect label = LabelRect();
    painter.fillRect(label, view_.palette().color(QPalette::ToolTipBase));
    painter.setPen(view_.palette().color(QPalette::ToolTipText));
    painter.drawRect(label.adjusted(0, 0, -1, -1));
    painter.drawText(label, Qt::AlignCenter, LabelText());
}

}  // namespace ui
