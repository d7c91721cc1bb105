#pragma once

#include <functional>

#include "model/Part.h"

class QWidget;

namespace ui {

class DialogService;
class TPaintBox;

// What the property panel's routines need of the window that holds the board: where message boxes
// go, the fast flag of the moment, the board list's click event and the way to redraw a board.
struct PanelHost {
    QWidget* Owner;          // the main window; message boxes are modal to it
    DialogService& Dialogs;  // the main window's dialog seam
    bool Fast;               // checked state of "Schnell zeichnen" at the moment of the call
    std::function<void()> ListClick;
    std::function<void(TPaintBox& box, const model::TPlatine& board, bool fast)> ShowPlatine;
};

}  // namespace ui
