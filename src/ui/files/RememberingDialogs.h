/*
 * A decorator around another dialog service, usable wherever a DialogService is expected. The open
 * and save dialogs take a detour through InRememberedFolder, which sets the starting folder before
 * the inner service runs and stores the chosen one afterwards. The other questions go straight to
 * the inner service, with arguments and answers unchanged. The object holds no state but the
 * reference to that service, as the folders themselves live in the settings.
 */
#pragma once

#include "ui/common/DialogService.h"

namespace ui {

// Hands every question to another DialogService, and starts each file dialog that names a
// FolderKey in the folder remembered for it, remembering the folder of what the user chooses.
class RememberingDialogs final : public DialogService {
public:
    // The wrapped service is not owned and must outlive this object.
    explicit RememberingDialogs(DialogService& dialogs) : dialogs_(dialogs) {}

    // Writes the remembered folder into dialog.Folder when a FolderKey is set, so the caller's
    // settings change even if the user cancels.
    bool ExecuteOpen(QWidget* parent, FileDialogSettings& dialog) override;
    bool ExecuteSave(QWidget* parent, FileDialogSettings& dialog) override;
    bool Question(QWidget* parent, const QString& caption, const QString& text) override {
        return dialogs_.Question(parent, caption, text);
    }
    void Warning(QWidget* parent, const QString& caption, const QString& text) override {
        dialogs_.Warning(parent, caption, text);
    }
    void Error(QWidget* parent, const QString& caption, const QString& text) override {
        dialogs_.Error(parent, caption, text);
    }
    SaveChoice AskSaveChanges(QWidget* parent, const QString& caption,
                              const QString& text) override {
        return dialogs_.AskSaveChanges(parent, caption, text);
    }
    bool ExecutePrint(QWidget* parent, QPrinter& printer) override {
        return dialogs_.ExecutePrint(parent, printer);
    }
    bool ExecutePrinterSetup(QWidget* parent, QPrinter& printer) override {
        return dialogs_.ExecutePrinterSetup(parent, printer);
    }
    CalibrationAnswer ExecuteCalibration(QWidget* parent, const QString& printer,
                                         const StoredCorrection& stored) override {
        return dialogs_.ExecuteCalibration(parent, printer, stored);
    }
    bool ChooseRendering(QWidget* parent, int pageCount, picture::RenderChoice& choice) override {
        return dialogs_.ChooseRendering(parent, pageCount, choice);
    }
    bool ChooseGerberSet(QWidget* parent, GerberSetChoice& choice) override {
        return dialogs_.ChooseGerberSet(parent, choice);
    }
    bool AskRepeat(QWidget* parent, model::RepeatGrid& grid) override {
        return dialogs_.AskRepeat(parent, grid);
    }
    bool ChooseSheetExport(QWidget* parent, const QStringList& printers,
                           SheetExportChoice& choice) override {
        return dialogs_.ChooseSheetExport(parent, printers, choice);
    }

private:
    // Execute is a callable without arguments that shows the dialog and returns true when the user
    // accepted. It must work on the same dialog object that is passed here, because the folder
    // goes in and the file name comes out through it. The template is defined in the source file,
    // so it can be used only there.
    template <typename Execute>
    bool InRememberedFolder(FileDialogSettings& dialog, Execute execute);

    DialogService& dialogs_;
};

}  // namespace ui
