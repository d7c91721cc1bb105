/*
 * Decides whether work that would lose layout changes may go on, by asking the user and, if
 * wanted, running the save callback. Confirm serves callers directly, while CommitData wraps it
 * for the end of a desktop session. Both rely on the document's history to tell whether anything
 * is unsaved. An agreement given at session end is kept in letGo_, which silences later questions
 * until the history index moves.
 */
#include "ui/document/UnsavedChanges.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "ui/common/Application.h"
#include "ui/common/DialogService.h"
#include "ui/document/DesktopSession.h"
#include "ui/document/LayoutDocument.h"
#include "ui/document/SessionEnd.h"

namespace ui {

UnsavedChanges::UnsavedChanges(QWidget& owner, DialogService& dialogs, LayoutDocument& document,
                               std::function<void()> save)
    : owner_(owner), dialogs_(dialogs), document_(document), save_(std::move(save)) {
    // Any later change is a new one, which the session's answer did not cover.
    connect(&document_.History(), &QUndoStack::indexChanged, this, [this] { letGo_ = false; });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        DesktopSession desktop(session);
        CommitData(desktop);
    });
}

bool UnsavedChanges::Confirm() {
    if (!document_.IsModified() || letGo_) {
        return true;
    }
    const DialogService::SaveChoice choice =
        dialogs_.AskSaveChanges(&owner_, QCoreApplication::applicationName(),
                                tr("Das Layout wurde geändert. Änderungen speichern?"));
    switch (choice) {
        case DialogService::SaveChoice::Discard:
            return true;
        case DialogService::SaveChoice::Cancel:
            return false;
        case DialogService::SaveChoice::Save:
            break;
    }
    try {
        save_();
    } catch (...) {
        Application::ReportException(std::current_exception());
        // A failed save counts as a no, so the caller does not go on and lose the changes.
        return false;
    }
    // A save dialog the user cancelled leaves the layout changed.
    return !document_.IsModified();
}

void UnsavedChanges::CommitData(SessionEnd& session) {
    if (!document_.IsModified() || !session.AllowsInteraction()) {
        return;
    }
    const bool goOn = Confirm();
    // Release comes after the question and on both answers, since other programs wait for their
    // turn to ask.
    session.Release();
    if (goOn) {
        // Also set after a successful save, where it makes no difference because the document is
        // then unmodified.
        letGo_ = true;
    } else {
        session.Cancel();
    }
}

}  // namespace ui
