#pragma once

#include <QCoreApplication>
#include <QRect>

#include "model/Part.h"

class QPainter;

namespace ui {

class TPaintBox;

// What a board view shows over the drawn board, on the screen only and never on paper: a red
// outline around each piece that reaches past the board's edge, a hint on how to add artwork
// while the board is empty, and a focus frame while the view has the keyboard focus.
class ViewMarks final {
    Q_DECLARE_TR_FUNCTIONS(ui::ViewMarks)
public:
    // place: where the board is drawn in the view (see FitBoard).
    static void Paint(QPainter& painter, const TPaintBox& view, const model::TPlatine& pieces,
                      const QRect& place);
    static QString EmptyBoardHint();
    // The colour of the outlines of pieces past the edge.
    static QColor OutsideColour();
};

}  // namespace ui
