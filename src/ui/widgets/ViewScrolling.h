#pragma once

#include <QObject>

class QKeyEvent;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace ui {

// Moves a view over a larger picture as desktop programs do, through the view's two scroll
// bars: the mouse wheel scrolls down and up (with Shift, or a sideways wheel, across), the
// arrow keys step by a tenth of the view and Page Up and Page Down by a whole one, and a click
// into a bar's track moves one view. The steps follow the view's size. Keys count while the
// view or either bar has the focus.
class ViewScrolling final : public QObject {
    Q_OBJECT
public:
    ViewScrolling(QWidget& view, QScrollBar& across, QScrollBar& down);

    // Sets the bars' steps for the view's size. The view's resizes do so themselves, but a
    // hidden view learns of its new size only when it is shown.
    void FitSteps();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Wheel(const QWheelEvent& event);
    bool Key(const QKeyEvent& event);

    QWidget& view_;
    QScrollBar& across_;
    QScrollBar& down_;
};

}  // namespace ui
