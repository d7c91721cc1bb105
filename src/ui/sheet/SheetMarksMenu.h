#pragma once

#include <QCoreApplication>

class QAction;
class QMenu;

namespace ui {

// The check items "Prüfmarken drucken" (off until the user turns it on) and "Passkreuze
// drucken" (on), after a separator in a menu. Each keeps the user's last choice in the
// settings.
class SheetMarksMenu final {
    Q_DECLARE_TR_FUNCTIONS(ui::SheetMarksMenu)
public:
    explicit SheetMarksMenu(QMenu& menu);

    bool ProofMarks() const;
    // Sets the check mark, as a remembered layout state does, and remembers it.
    void SetProofMarks(bool on);
    bool Registration() const;

    QAction* ProofMarksItem = nullptr;
    QAction* RegistrationItem = nullptr;
};

}  // namespace ui
