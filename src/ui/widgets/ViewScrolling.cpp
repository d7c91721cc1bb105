/*
 * Filters the events of a view and its two scroll bars: a resize of the view refits the bars'
 * steps, while the view's wheel and the keys of all three become movements of a bar. The picture
 * is not touched here; only the bars' values change, within the range and enabled state that the
 * bars already have.
 */
#include "ui/widgets/ViewScrolling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace ui {

namespace {

// One notch of a common mouse wheel.
constexpr int kNotch = 120;

}  // namespace

// The view is the QObject parent, so the filter is deleted with it; the bars are held by reference
// and must live as long as events can arrive.
ViewScrolling::ViewScrolling(QWidget& view, QScrollBar& across, QScrollBar& down)
    : QObject(&view), view_(view), across_(across), down_(down) {
    view.installEventFilter(this);
    across.installEventFilter(this);
    down.installEventFilter(this);
    FitSteps();
}

void ViewScrolling::FitSteps() {
    // At least 1, so that a view without any size still leaves usable steps.
    const int width = std::max(view_.width(), 1);
    const int height = std::max(view_.height(), 1);
    across_.setSingleStep(std::max(width / 10, 1));
    across_.setPageStep(width);
    down_.setSingleStep(std::max(height / 10, 1));
    down_.setPageStep(height);
}

bool ViewScrolling::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == &view_) {
                FitSteps();
            }
            break;
        case QEvent::Wheel:
            // A bar scrolls itself under the wheel; only the view needs help.
            if (watched == &view_) {
                return Wheel(static_cast<const QWheelEvent&>(*event));
            }
            break;
        case QEvent::KeyPress:
            // A true result keeps the key from the watched widget, so a focused bar does not move
            // a second time by its own key handling.
            return Key(static_cast<const QKeyEvent&>(*event));
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// A notch moves as many steps as the desktop's wheel setting asks for; finer wheels and touch
// pads move a share of that. A disabled bar means the picture fits that way, so there is
// nothing to scroll.
bool ViewScrolling::Wheel(const QWheelEvent& event) {
    const QPoint delta = event.angleDelta();
    const bool sideways = (event.modifiers() & Qt::ShiftModifier) || delta.y() == 0;
    QScrollBar& bar = sideways ? across_ : down_;
    // The vertical part wins when there are both, so a slanted movement on a touch pad scrolls by
    // its y alone.
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    if (amount == 0) {
        return false;
    }
    if (!bar.isEnabled()) {
        return true;
    }
    // Dividing last keeps the small deltas of fine wheels: with 3 lines and a step of 40, a notch
    // of 120 gives 120 pixels and a delta of 15 still gives 15. A positive delta lowers the bar's
    // value.
    const long long pixels = static_cast<long long>(amount) * QApplication::wheelScrollLines() *
                             bar.singleStep() / kNotch;
    bar.setValue(static_cast<int>(
        std::clamp<long long>(bar.value() - pixels, bar.minimum(), bar.maximum())));
    return true;
}

bool ViewScrolling::Key(const QKeyEvent& event) {
    // Keys of the number pad carry KeypadModifier and count like the others; with Ctrl, Shift or
    // Alt the key goes on to the widget.
    if (event.modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    QScrollBar* bar = nullptr;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event.key()) {
        case Qt::Key_Left:
            bar = &across_;
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Right:
            bar = &across_;
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_Up:
            bar = &down_;
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Down:
            bar = &down_;
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            bar = &down_;
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            bar = &down_;
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        default:
            return false;
    }
    if (bar->isEnabled()) {
        bar->triggerAction(action);
    }
    return true;
}

}  // namespace ui
