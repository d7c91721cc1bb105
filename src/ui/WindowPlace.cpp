/*
 * Fixes the main window's starting position, its starting size and a minimum height.
 */
#include "ui/WindowPlace.h"

#include <QMainWindow>
#include <QStatusBar>

namespace ui {

void PlaceMainWindow(QMainWindow& window) {
    window.setMinimumHeight(500);
    window.move(195, 105);
    window.resize(751, 553 + window.statusBar()->sizeHint().height());
}

}  // namespace ui
