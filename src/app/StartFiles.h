#pragma once

#include <QStringList>

namespace ui {
class DialogService;
class TForm1;
}  // namespace ui

namespace app {

// Opens the first layout named on the command line in the main window, as "Ö&ffnen" does once a
// name is chosen; a failure ends in the error box and leaves the layout as it was. One window
// shows one layout, so further names are not opened: a single warning names them.
void OpenStartFiles(ui::TForm1& window, ui::DialogService& dialogs, const QStringList& files);

}  // namespace app
