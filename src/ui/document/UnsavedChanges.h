#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ui {

class DialogService;
class LayoutDocument;
class SessionEnd;

// The question before changes to the layout would be lost: "Das Layout wurde geändert.
// Änderungen speichern?" with "Speichern", "Verwerfen" and "Abbrechen".
class UnsavedChanges final : public QObject {
    Q_OBJECT
public:
    // save: the window's "&Speichern"; it may ask for a name, be cancelled or throw.
    UnsavedChanges(QWidget& owner, DialogService& dialogs, LayoutDocument& document,
                   std::function<void()> save);

    // True when the caller may go on: nothing was changed, the changes were saved, or the user
    // lets them go. False when the user cancels or the save is cancelled or fails; a failure
    // has been reported then.
    bool Confirm();
    // The desktop session is ending: asks as Confirm does, where the session lets the program
    // ask, and holds the session's end back on a cancel. The application's session manager
    // calls it through a DesktopSession.
    void CommitData(SessionEnd& session);

private:
    QWidget& owner_;
    DialogService& dialogs_;
    LayoutDocument& document_;
    std::function<void()> save_;
    // The user already let the changes go when the session asked; the close that follows
    // must not ask again.
    bool letGo_ = false;
};

}  // namespace ui
