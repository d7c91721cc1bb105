/*
 * Carries out opening and saving of layout files through the references and callbacks of the host.
 * Opening runs from the foreign file check through loading to showing the layout, and only then
 * restarts the document's history and updates the recent list. Both save commands end in SaveTo,
 * after which the document is told the new current file. Errors are not caught here, so a throw
 * skips the remaining steps and reaches the caller.
 */
#include "ui/files/LayoutFileCommands.h"

#include <QFile>
#include <QFileInfo>

#include "base/Error.h"
#include "io/LayoutFile.h"
#include "io/LayoutFormat.h"
#include "ui/common/DialogService.h"
#include "ui/document/LayoutDocument.h"
#include "ui/files/ForeignFile.h"
#include "ui/files/RecentLayoutsMenu.h"
#include "ui/progress/ProgressSession.h"

namespace ui {

LayoutFileCommands::LayoutFileCommands(LayoutFileHost host) : host_(std::move(host)) {}

void LayoutFileCommands::Open() {
    // The dialog works on a copy because the host's OpenDialog holds the current file name, which
    // must survive a cancel or a failed load.
    FileDialogSettings chosen = host_.OpenDialog;
    if (!host_.Dialogs.ExecuteOpen(&host_.Window, chosen)) {
        return;
    }
    OpenFile(chosen.FileName);
}

void LayoutFileCommands::OpenFile(const QString& path) {
    // The name becomes the current file only once the file has been read, so that a failed
    // open leaves everything as it was.
    const QString foreign = ForeignFile::Explain(path);
    if (!foreign.isEmpty()) {
        throw base::Error(foreign.toStdString());
    }
    io::Layout layout;
    {
        // The inner scope ends the progress session before the layout is shown, and also when
        // loading throws.
        model::ProgressSink& progress = host_.Progress();
        ProgressSession session(progress, host_.Window);
        layout = io::LoadLayout(QFile::encodeName(path).toStdString(), progress);
    }
    host_.ShowLayout(std::move(layout));
    host_.Document.Restart(path);
    host_.Recent.Add(path);
}

void LayoutFileCommands::Save() {
    const QString current = host_.OpenDialog.FileName;
    // A current file that was deleted or moved is not silently written again; the user is asked
    // for a name instead.
    if (current.isEmpty() || !QFileInfo::exists(current)) {
        SaveAs();
        return;
    }
    SaveTo(current);
    host_.Document.Saved(current);
}

void LayoutFileCommands::SaveAs() {
    if (!host_.Dialogs.ExecuteSave(&host_.Window, host_.SaveDialog)) {
        return;
    }
    SaveTo(host_.SaveDialog.FileName);
    // Reached only if SaveTo did not throw, so a failed save leaves the document marked as
    // changed.
    host_.Document.Saved(host_.SaveDialog.FileName);
}

void LayoutFileCommands::SaveTo(const QString& path) {
    const io::Layout layout = host_.CurrentLayout();
    model::ProgressSink& progress = host_.Progress();
    ProgressSession session(progress, host_.Window);
    io::SaveLayout(QFile::encodeName(path).toStdString(), layout, progress);
    host_.Recent.Add(path);
}

}  // namespace ui
