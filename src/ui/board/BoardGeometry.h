#pragma once

#include <QPoint>
#include <QRect>

#include "model/Part.h"

namespace ui {

// Where a piece's footprint lies in a view whose board is drawn into place (see FitBoard): the
// rectangle the renderer outlines, cut to the board. Empty for a piece the renderer does not
// draw or that lies off the board.
QRect PieceRect(const model::PartHead& part, const QRect& place);
// The same rectangle before it is cut to the board: for a piece that reaches past the board's
// edge, how far it does.
QRect PieceFootprint(const model::PartHead& part, const QRect& place);

// The piece under point that was drawn last, so the one on top; -1 when there is none.
int PieceAt(const model::TPlatine& board, const QRect& place, QPoint point);

// A move by delta view pixels, in cm across and down the board drawn into place.
double CmAcross(const QRect& place, int pixels);
double CmDown(const QRect& place, int pixels);

}  // namespace ui
