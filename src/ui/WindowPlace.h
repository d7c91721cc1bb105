#pragma once

class QMainWindow;

namespace ui {

// Puts the main window at its designed place and size, 751 x 553 with the menu, and makes it
// taller by its status line, which lies below: nothing moves or is cut off when that line first
// speaks.
void PlaceMainWindow(QMainWindow& window);

}  // namespace ui
