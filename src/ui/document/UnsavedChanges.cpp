#include "ui/document/UnsavedChanges.h"

#include <QCoreApplication>
#include <QSessionManager>

#include "ui/common/Application.h"
#include "ui/common/DialogService.h"
#include "ui/document/LayoutDocument.h"

namespace ui {

UnsavedChanges::UnsavedChanges(QWidget& owner, DialogService& dialogs, LayoutDocument& document,
                               std::function<void()> save)
    : owner_(owner), dialogs_(dialogs), document_(document), save_(std::move(save)) {
    // Any later change is a new one, which the session's answer did not cover.
    connect(&document_.History(), &QUndoStack::indexChanged, this, [this] { letGo_ = false; });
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
        return false;
    }
    // A save dialog the user cancelled leaves the layout changed.
    return !document_.IsModified();
}

void UnsavedChanges::CommitData(QSessionManager& session) {
    if (!document_.IsModified() || !session.allowsInteraction()) {
        return;
    }
    const bool goOn = Confirm();
    session.release();
    if (goOn) {
        letGo_ = true;
    } else {
        session.cancel();
    }
}

}  // namespace ui
