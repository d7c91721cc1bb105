#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "model/BoardProcess.h"
#include "picture/Picture.h"
#include "ui/common/DialogService.h"
#include "ui/gerber/GerberSetPieces.h"

class QAction;
class QMenu;
class QWidget;

namespace ui {

// "Datei" > "Gerber-Satz importieren…": asks for a board set (a .zip, or any file of a folder
// for the whole folder), identifies its files, asks the board-set dialog, draws the pieces of
// both boards in one frame and hands each to its board, which lets the user crop it as any
// import.
class GerberSetImport final {
    Q_DECLARE_TR_FUNCTIONS(ui::GerberSetImport)
public:
    // Adds a piece to board 0 (upper) or 1 (lower), through the crop dialog; a copper layer of
    // the top or bottom also sets the board's side.
    using AddPiece = std::function<void(int board, picture::Picture&&, const QString& name,
                                        std::optional<model::Side> side)>;

    // owner: the window every dialog is modal to. folderKey: where the file dialog starts.
    GerberSetImport(QWidget& owner, DialogService& dialogs, const QString& folderKey, AddPiece add);

    // "&Gerber-Satz importieren…" at the end of menu, running Run with failures reported.
    QAction* AddMenuItem(QMenu& menu);
    // Asks for the set and imports it; a cancelled dialog imports nothing.
    void Run();
    // Imports the set at path: a .zip (by its content), a folder, or a file standing for the
    // folder it is in. Throws base::Error for a set that cannot be read or drawn.
    void ImportSet(const QString& path);

    // The file dialog's filter: zip files and the fabrication files of a folder.
    static QString SetFilter();

private:
    // One box for the pieces whose apertures may not survive printing.
    void WarnAbout(const std::array<std::optional<SetPiece>, 2>& pieces);

    QWidget& owner_;
    DialogService& dialogs_;
    AddPiece add_;
    FileDialogSettings dialog_;
};

}  // namespace ui
