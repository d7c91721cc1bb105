/*
 * Answers the program's questions with real modal dialogs, one built on the stack for each call.
 * Opening and saving share ExecuteFileDialog, and the plain messages share ShowBox. Where a caller
 * passes a choice by reference, it supplies the dialog's starting values and is overwritten only
 * after acceptance, so a cancelled dialog leaves it as it was.
 */
#include "ui/QtDialogService.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/board/RepeatDialog.h"
#include "ui/crop/RenderDialog.h"
#include "ui/gerber/GerberSetDialog.h"
#include "ui/print/CalibrationDialog.h"
#include "ui/print/SheetExportDialog.h"
#include "ui/print/TPrinterSetupDialog.h"

namespace ui {

namespace {

// Uses settings both ways: title, filter, suffix, folder and name go in, and the chosen path comes
// back in FileName. On false the settings are unchanged, so the caller can offer the same name
// again.
bool ExecuteFileDialog(QWidget* parent, FileDialogSettings& settings,
                       QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, settings.Title);
    dialog.setAcceptMode(mode);
    // The open dialog accepts names that do not exist: reading them then fails with a message.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Replacing an existing file is confirmed in the save dialog, as everywhere on the desktop.
    dialog.setNameFilter(settings.Filter);
    // Added only to a name typed without a suffix: with "pla", "platine" comes back as
    // "platine.pla".
    dialog.setDefaultSuffix(settings.DefaultSuffix);
    // The folder of the name offered wins while it exists; otherwise the dialog starts in the
    // given folder, offering the bare name.
    const QFileInfo offered(settings.FileName);
    // With Folder "/a", the name "/b/x.pla" opens "/b" if that folder exists, and otherwise "/a"
    // with "x.pla" offered. A relative name also goes to "/a". Without a Folder the name is
    // offered just as it stands.
    if (!settings.Folder.isEmpty() && !(offered.isAbsolute() && offered.absoluteDir().exists())) {
        dialog.setDirectory(settings.Folder);
        if (!settings.FileName.isEmpty()) {
            dialog.selectFile(offered.fileName());
        }
    } else if (!settings.FileName.isEmpty()) {
        dialog.selectFile(settings.FileName);
    }
    // The check for an empty list protects constFirst below, which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    settings.FileName = dialog.selectedFiles().constFirst();
    return true;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

bool QtDialogService::ExecuteOpen(QWidget* parent, FileDialogSettings& dialog) {
    return ExecuteFileDialog(parent, dialog, QFileDialog::AcceptOpen);
}

bool QtDialogService::ExecuteSave(QWidget* parent, FileDialogSettings& dialog) {
    return ExecuteFileDialog(parent, dialog, QFileDialog::AcceptSave);
}

bool QtDialogService::Question(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Escape or closing the box counts as No, the only button with a rejecting role, so just an
    // explicit Yes gives true.
    return box.exec() == QMessageBox::Yes;
}

void QtDialogService::Warning(QWidget* parent, const QString& caption, const QString& text) {
    ShowBox(parent, QMessageBox::Warning, caption, text);
}

void QtDialogService::Error(QWidget* parent, const QString& caption, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, caption, text);
}

DialogService::SaveChoice QtDialogService::AskSaveChanges(QWidget* parent, const QString& caption,
                                                          const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // The standard buttons keep their roles and result codes; only their captions are replaced, so
    // the switch below still works on the codes.
    box.button(QMessageBox::Save)
        ->setText(QCoreApplication::translate("QtDialogService", "&Speichern"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("QtDialogService", "&Verwerfen"));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("QtDialogService", "&Abbrechen"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the window's close button then answer Cancel, which keeps the changes and stops
    // what the caller was about to do.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        // Whatever is neither Save nor Discard counts as Cancel, the answer that loses nothing.
        default:
            return SaveChoice::Cancel;
    }
}

bool QtDialogService::ExecutePrint(QWidget* parent, QPrinter& printer) {
    // The dialog works on the caller's printer itself, so an accepted choice needs no copying
    // back.
    QPrintDialog dialog(&printer, parent);
    // The sheet is always one page per copy; a page range would only drop copies.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogService::ExecutePrinterSetup(QWidget* parent, QPrinter& printer) {
    TPrinterSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The result of exec is not looked at: the answer is read from the dialog however it was closed.
// The dialog also gets this service, for questions of its own.
CalibrationAnswer QtDialogService::ExecuteCalibration(QWidget* parent, const QString& printer,
                                                      const StoredCorrection& stored) {
    CalibrationDialog dialog(*this, printer, stored, parent);
    dialog.exec();
    return dialog.Answer();
}

bool QtDialogService::ChooseRendering(QWidget* parent, int pageCount,
                                      picture::RenderChoice& choice) {
    RenderDialog dialog(pageCount, choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Read while the dialog still exists, and only after acceptance.
    choice = dialog.Choice();
    return true;
}

bool QtDialogService::ChooseGerberSet(QWidget* parent, GerberSetChoice& choice) {
    GerberSetDialog dialog(choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    choice = dialog.Choice();
    return true;
}

// The grid passed in sets the dialog's starting values; true means it now holds the accepted ones.
bool QtDialogService::AskRepeat(QWidget* parent, model::RepeatGrid& grid) {
    RepeatDialog dialog(grid, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    grid = dialog.Grid();
    return true;
}

bool QtDialogService::ChooseSheetExport(QWidget* parent, const QStringList& printers,
                                        SheetExportChoice& choice) {
    SheetExportDialog dialog(printers, choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    choice = dialog.Choice();
    return true;
}

}  // namespace ui
