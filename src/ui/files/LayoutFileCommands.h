#pragma once

#include <QString>
#include <functional>

class QWidget;
namespace io {
struct Layout;
}  // namespace io
namespace model {
class ProgressSink;
}  // namespace model

namespace ui {

class DialogService;
class LayoutDocument;
class RecentLayoutsMenu;
struct FileDialogSettings;

// What opening and saving need of the window that shows the layout.
struct LayoutFileHost {
    QWidget& Window;  // disabled while a file is read or written; dialogs are modal to it
    DialogService& Dialogs;
    LayoutDocument& Document;
    RecentLayoutsMenu& Recent;
    FileDialogSettings& OpenDialog;  // its file name is the current layout file
    FileDialogSettings& SaveDialog;
    std::function<model::ProgressSink&()> Progress;
    // Both boards and the three texts as a layout file holds them.
    std::function<io::Layout()> CurrentLayout;
    // Puts an opened layout into the window.
    std::function<void(io::Layout&&)> ShowLayout;
};

// "Ö&ffnen", "&Speichern" and "Speichern &unter ..." of the main window, and opening a named
// file (command line, drops, recent layouts).
class LayoutFileCommands final {
public:
    explicit LayoutFileCommands(LayoutFileHost host);

    // Asks for a layout file and opens it; a cancelled dialog changes nothing.
    void Open();
    // Reads the layout file at path and shows it, with progress; on failure an error that
    // leaves the window's layout as it was.
    void OpenFile(const QString& path);
    // Saves to the current file, or asks for a name as Save as does when there is none or it
    // is gone.
    void Save();
    void SaveAs();

private:
    void SaveTo(const QString& path);

    LayoutFileHost host_;
};

}  // namespace ui
