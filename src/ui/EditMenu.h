#pragma once

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

namespace ui {

// The menu "&Bearbeiten" with "&Rückgängig" (Ctrl+Z) and "&Wiederholen" (Ctrl+Y, Ctrl+Shift+Z)
// on history, each naming the step it would undo or redo. Appended to menuBar; the two items
// come back in undo and redo.
QMenu* AddEditMenu(QMenuBar& menuBar, QUndoStack& history, QAction*& undo, QAction*& redo);

// "Auf andere Platine kopieren", "Duplizieren" (Ctrl+D) and "Vervielfältigen…" for the selected
// piece, appended to the edit menu after a separator.
void AddPieceItems(QMenu& edit, const std::function<void()>& copyToOther,
                   const std::function<void()>& duplicate, const std::function<void()>& repeat);

}  // namespace ui
