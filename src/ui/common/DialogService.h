#pragma once

#include <QString>
#include <QStringList>

#include "model/StepRepeat.h"
#include "render/PrintCorrection.h"
#include "sheetfile/SheetFormat.h"

class QPrinter;
class QWidget;

namespace picture {
struct RenderChoice;
}

namespace ui {

struct GerberSetChoice;

// What a common file dialog keeps between two runs: its settings and the last name chosen.
struct FileDialogSettings {
    QString Title;          // empty: the platform's standard title
    QString Filter;         // "Platinenlayouts (*.pla)"
    QString DefaultSuffix;  // appended to a name typed without one, e.g. "pla"
    QString FileName;       // offered when the dialog opens; the chosen name after it
    QString Folder{};       // where the dialog starts when FileName names no folder
    QString FolderKey{};    // the settings key of the folder remembered for it; empty: none
};

// A printer's correction as the settings hold it.
struct StoredCorrection {
    render::PrintCorrection correction;  // 1 x 1 when none is stored or it is damaged
    bool damaged = false;                // something is stored, but not two usable factors
};

// What the user chose in "Drucker kalibrieren".
struct CalibrationAnswer {
    enum class Choice { Cancelled, Apply, Reset };
    Choice choice = Choice::Cancelled;
    render::PrintCorrection correction;  // the factors to keep, with Apply
};

// What "Bogen exportieren ..." asks before the file name: the file's form, its resolution and
// whose printer factors scale the sheet.
struct SheetExportChoice {
    sheetfile::SheetFormat Format = sheetfile::SheetFormat::Pdf;
    int Dpi = 1200;
    QString Printer;  // empty: no correction
};

// The one way the windows ask the user something. The program answers with real dialogs; tests
// install a scripted answerer so that no person is needed.
class DialogService {
public:
    virtual ~DialogService() = default;

    // Both return false when the user cancels; on confirmation dialog.FileName holds the full
    // path. The save dialog asks before it lets the user choose an existing file; the open
    // dialog accepts names that do not exist.
    virtual bool ExecuteOpen(QWidget* parent, FileDialogSettings& dialog) = 0;
    virtual bool ExecuteSave(QWidget* parent, FileDialogSettings& dialog) = 0;

    // Modal message boxes with the given caption and text. Question offers Yes and No.
    virtual bool Question(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void Warning(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void Error(QWidget* parent, const QString& caption, const QString& text) = 0;

    // The question before changes would be lost, with "Speichern", "Verwerfen" and "Abbrechen".
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice AskSaveChanges(QWidget* parent, const QString& caption,
                                      const QString& text) = 0;

    // The print dialog and the printer setup dialog on printer, which keeps what the user
    // chooses (printer, paper, copies). Both return false when the user cancels.
    virtual bool ExecutePrint(QWidget* parent, QPrinter& printer) = 0;
    virtual bool ExecutePrinterSetup(QWidget* parent, QPrinter& printer) = 0;

    // "Drucker kalibrieren" for the named printer, showing what is stored for it.
    virtual CalibrationAnswer ExecuteCalibration(QWidget* parent, const QString& printer,
                                                 const StoredCorrection& stored) = 0;

    // Asks which page of a document of pageCount pages to import (only when there are several)
    // and at which resolution to render it, starting from choice. Returns false when the user
    // cancels; choice then stays as it was.
    virtual bool ChooseRendering(QWidget* parent, int pageCount, picture::RenderChoice& choice) = 0;

    // The board-set dialog of "Gerber-Satz importieren…", starting from choice: which file goes
    // onto which board, the drill files, the outline, the holes and the resolution. Returns false
    // when the user cancels; choice then stays as it was.
    virtual bool ChooseGerberSet(QWidget* parent, GerberSetChoice& choice) = 0;

    // "Vervielfältigen": columns, rows and gap of copies of a piece, starting from grid. Returns
    // false when the user cancels; grid then stays as it was.
    virtual bool AskRepeat(QWidget* parent, model::RepeatGrid& grid) = 0;
    // Asks for form, resolution and printer of a sheet export, starting from choice; printers
    // are the names offered besides none. Returns false when the user cancels; choice then
    // stays as it was.
    virtual bool ChooseSheetExport(QWidget* parent, const QStringList& printers,
                                   SheetExportChoice& choice) = 0;
};

}  // namespace ui
