/*
 * Wraps the open and save dialogs so that each starts in its key's remembered folder and stores
 * the folder of the file chosen.
 */
#include "ui/files/RememberingDialogs.h"

#include "ui/files/RememberedFolders.h"

namespace ui {

template <typename Execute>
bool RememberingDialogs::InRememberedFolder(FileDialogSettings& dialog, Execute execute) {
    // Without a key nothing is read from or written to the settings, and the dialog's Folder stays
    // as the caller set it.
    if (dialog.FolderKey.isEmpty()) {
        return execute();
    }
    dialog.Folder = RememberedFolders::Folder(dialog.FolderKey);
    if (!execute()) {
        return false;
    }
    // FileName is read only after the dialog was accepted, so a cancel keeps the old folder.
    RememberedFolders::Remember(dialog.FolderKey, dialog.FileName);
    return true;
}

bool RememberingDialogs::ExecuteOpen(QWidget* parent, FileDialogSettings& dialog) {
    return InRememberedFolder(dialog, [&] { return dialogs_.ExecuteOpen(parent, dialog); });
}

bool RememberingDialogs::ExecuteSave(QWidget* parent, FileDialogSettings& dialog) {
    return InRememberedFolder(dialog, [&] { return dialogs_.ExecuteSave(parent, dialog); });
}

}  // namespace ui
