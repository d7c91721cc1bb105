#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

#include "model/Part.h"
#include "model/ProgressSink.h"
#include "raster/Bitmap.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace ui {

class LayoutDocument;
class TPaintBox;

// Moves the pieces of one board with the mouse and the arrow keys on its view. A press on a
// piece selects the topmost one there; dragging shows its outline and position, and the release
// places it as one step. In fast mode the board is drawn anew at every pointer move, in full
// mode only the outline moves until the release. The arrow keys move the selected piece by
// 0.1 mm, with Shift by 1 mm; a run of key moves is one step.
class PieceDragger final : public QObject {
    Q_OBJECT
public:
    // fast: whether the board is drawn in fast mode now.
    PieceDragger(TPaintBox& view, LayoutDocument& document, int board, std::function<bool()> fast);

    // True from a press on a piece until the release.
    bool Dragging() const { return drag_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        int index;
        QPoint start;
        model::PartHead head;  // as the piece was when pressed
        QPoint delta;
        QPoint pointer;
    };

    bool MousePress(const QMouseEvent& event);
    // Takes the pointer's place and the Shift key into the drag.
    void Follow(const QMouseEvent& event);
    void MouseMove(const QMouseEvent& event);
    void MouseRelease(const QMouseEvent& event);
    void DrawFastFrame();
    void FocusIn(const QFocusEvent& event);
    bool KeyPress(const QKeyEvent& event);
    void ShowCursorFor(QPoint point);
    model::PartHead MovedHead() const;
    void PaintOverlay(QPainter& painter) const;
    QRect OverlayRect() const;
    QRect LabelRect() const;
    QString LabelText() const;
    const model::TPlatine& Pieces() const;

    TPaintBox& view_;
    LayoutDocument& document_;
    int board_;
    std::function<bool()> fast_;
    std::optional<Drag> drag_;
    // Counts key runs; a press or a focus change starts a new one.
    int run_ = 0;
    QRect shownOverlay_;
    // Fast mode: the board as dragged, and where the view shows the dragged piece now.
    raster::Bitmap frame_;
    QRect shownPiece_;
    model::NullProgress noProgress_;
};

}  // namespace ui
