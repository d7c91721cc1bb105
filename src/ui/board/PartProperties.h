#pragma once

#include "model/Part.h"
#include "ui/board/PanelHost.h"

class QListWidget;
namespace controls {
class TPropertyListBox;
}  // namespace controls

namespace ui {

class TPaintBox;

// The property grid beside a board: twelve rows showing the sizes and placement of the piece
// selected in the board's list, the editable ones written back into that piece. The piece is always
// the list's selection of the moment; nothing here remembers which piece is shown.

// Fills the grid from the selected piece; without a selection the grid stays as it is. Numbers use
// the default locale (QLocale()), which is the user's unless the program pins another.
void ShowPartProperties(const model::TPlatine& board, const QListWidget& list,
                        controls::TPropertyListBox& grid);

// The number typed into the row, read with the default locale's decimal separator. On a text that
// is no number, or one beyond the 32-bit float range, shows the error box "Keine gültige
// Fließkommazahl" through host and returns 0.
float ReadFloatProperty(const controls::TPropertyListBox& grid, int row, const PanelHost& host);

// Writes the grid's current row back into the selected piece, refills the grid through the list's
// click event and redraws the board unless fast mode leaves the change invisible. A Boolean row
// holding a text that is no Boolean throws before anything changes.
void ApplyPropertyChange(model::TPlatine& board, const QListWidget& list,
                         controls::TPropertyListBox& grid, TPaintBox& box, const PanelHost& host);

// Keeps the grid read-only for as long as the list has no selected line, whatever takes the
// selection away: with no piece to write to, what the user typed would only stay in the rows.
void LockGridWhileNoLineSelected(QListWidget& list, controls::TPropertyListBox& grid);

}  // namespace ui
