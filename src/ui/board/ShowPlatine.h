#pragma once

#include <QRect>

#include "model/Part.h"

namespace model {
class ProgressSink;
}  // namespace model

namespace ui {

class TPaintBox;

// Where a board appears in a view of the given size: the largest 8:5 rectangle of whole
// multiples (8k x 5k), centred. Empty when the view is narrower than 8 or lower than 5 pixels.
QRect FitBoard(int width, int height);

// Draws the board into the paint box: the button face all over, then the board at the fitted
// size, in black mode when the box's Tag is 1, and shows the result.
void ShowPlatine(TPaintBox& box, const model::TPlatine& board, bool fast,
                 model::ProgressSink& progress);

}  // namespace ui
