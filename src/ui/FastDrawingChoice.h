#pragma once

class QAction;

namespace ui {

// "Schnell zeichnen" as the user left it: the program starts in the last choice, and a new user
// starts in full drawing, which a machine of today draws quickly enough. Without usable settings
// the item keeps the window's designed start state.
class FastDrawingChoice final {
public:
    // Sets the item to the stored choice and stores every later change of it.
    static void Keep(QAction& drawFast);
};

}  // namespace ui
