#pragma once

#include <functional>

class QAction;
class QWidget;

namespace ui {

// What the main window's keys reach: its menu items, and per board its list with the commands
// that Insert and Delete run there.
struct ShortcutTargets {
    QAction& New;
    QAction& Open;
    QAction& Save;
    QAction& SaveAs;
    QAction& Print;
    QAction& Export;
    QAction& Quit;
    QAction& Repaint;
    struct ListKeys {
        QWidget& List;
        std::function<void()> Insert;
        std::function<void()> Delete;
    };
    ListKeys Upper;
    ListKeys Lower;
};

// The desktop's standard keys on the menu items, Ctrl+E for the sheet's export, F5 for
// "&Aktualisieren", and Insert and Delete
// in the piece lists.
void AddKeyboardShortcuts(const ShortcutTargets& targets);

}  // namespace ui
