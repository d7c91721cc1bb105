#pragma once

namespace ui {

class TForm1;

// Gives the main window its keys: the desktop's standard keys for the file commands, F5 for
// drawing both boards again, and Insert and Delete for "+" and "-" of the board whose list of
// pieces has the focus.
void AddKeyboardShortcuts(TForm1& form);

}  // namespace ui
