/*
 * Implements the DialogService interface with modal Qt dialogs, so callers that know only the
 * interface get real windows. It has no data members: whatever a dialog starts from or returns
 * passes through the arguments and the return value.
 */
#pragma once

#include "ui/common/DialogService.h"

namespace ui {

// The program's answerer: Qt's file dialogs and message boxes.
class QtDialogService final : public DialogService {
public:
    bool ExecuteOpen(QWidget* parent, FileDialogSettings& dialog) override;
    bool ExecuteSave(QWidget* parent, FileDialogSettings& dialog) override;
    // True only for Yes; closing the box is a No.
    bool Question(QWidget* parent, const QString& caption, const QString& text) override;
    void Warning(QWidget* parent, const QString& caption, const QString& text) override;
    void Error(QWidget* parent, const QString& caption, const QString& text) override;
    SaveChoice AskSaveChanges(QWidget* parent, const QString& caption,
                              const QString& text) override;
    bool ExecutePrint(QWidget* parent, QPrinter& printer) override;
    bool ExecutePrinterSetup(QWidget* parent, QPrinter& printer) override;
    // Returns an answer instead of a bool, as the dialog is asked for one even when it was not
    // accepted.
    CalibrationAnswer ExecuteCalibration(QWidget* parent, const QString& printer,
                                         const StoredCorrection& stored) override;
    // Here and in the three methods below, false means cancelled, with the last argument left
    // unchanged.
    bool ChooseRendering(QWidget* parent, int pageCount, picture::RenderChoice& choice) override;
    bool ChooseGerberSet(QWidget* parent, GerberSetChoice& choice) override;
    bool AskRepeat(QWidget* parent, model::RepeatGrid& grid) override;
    bool ChooseSheetExport(QWidget* parent, const QStringList& printers,
                           SheetExportChoice& choice) override;
};

}  // namespace ui
