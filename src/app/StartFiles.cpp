#include "app/StartFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/Unit1.h"
#include "ui/common/Application.h"
#include "ui/common/DialogService.h"

namespace app {

void OpenStartFiles(ui::TForm1& window, ui::DialogService& dialogs, const QStringList& files) {
    if (files.isEmpty()) {
        return;
    }
    // The file becomes the current layout under its full name, so saving later finds it wherever
    // the program was started from.
    ui::Guarded([&] { window.OpenLayoutFile(QFileInfo(files.first()).absoluteFilePath()); });
    if (files.size() > 1) {
        dialogs.Warning(
            &window, QCoreApplication::translate("app::StartFiles", "Mehrere Dateien"),
            QCoreApplication::translate("app::StartFiles",
                                        "Ein Fenster zeigt ein Layout; geöffnet wurde nur die "
                                        "erste Datei. Nicht geöffnet:\n%1")
                .arg(files.mid(1).join(QLatin1Char('\n'))));
    }
}

}  // namespace app
