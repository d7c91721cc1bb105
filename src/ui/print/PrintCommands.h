#pragma once

#include <QSet>
#include <QString>
#include <memory>

#include "render/PrintCorrection.h"
#include "render/PrintSheet.h"
#include "ui/common/DialogService.h"

namespace model {
class ProgressSink;
}  // namespace model
class QPrinter;
class QWidget;

namespace ui {

class TForm4;

// The main window's printing commands with the printer they share: printing the sheet, setting
// up the printer for later jobs, calibrating it, and the page preview.
class PrintCommands final {
public:
    PrintCommands(QWidget& mainWindow, DialogService& dialogs);
    ~PrintCommands();

    // "&Drucken ...": the print dialog, then one job of one page per copy; nothing when the
    // dialog is cancelled. The chosen printer's stored correction is applied, and the main
    // window's status line says so.
    // The job is named title; afterwards the status line says how many copies went where,
    // unless it names the active correction.
    void Print(const render::PrintSheet& sheet, model::ProgressSink& progress,
               const QString& title = QString());
    // "Drucker &kalibrieren ...": the print dialog, the calibration page printed on the chosen
    // printer, then "Drucker kalibrieren", whose answer is stored for that printer. Cancelling
    // either dialog stores nothing.
    void Calibrate();
    // "Drucker &einrichten ...": the choice is kept for later jobs.
    void PrinterSetup();
    // "Bogen e&xportieren…": asks the file's form, resolution and printer, then its name, and
    // writes the sheet composed at that resolution with that printer's correction through the
    // safe save. Cancelling either question writes nothing. The first export offers the
    // layout's own name and folder, layoutFile (empty for a layout never saved).
    void ExportSheet(const render::PrintSheet& sheet, model::ProgressSink& progress,
                     const QString& layoutFile = QString());
    // "Seiten&ansicht": composes the 300-dpi page and shows it in the preview, modally, fitted
    // to the window; its "Drucken..." prints the same sheet as "&Drucken ..." does.
    void Preview(const render::PrintSheet& sheet, model::ProgressSink& progress, TForm4& preview,
                 const QString& title = QString());

    QPrinter& Printer() { return *printer_; }

private:
    // The chosen printer's correction: none when nothing usable is stored, and a damaged entry
    // is reported once per printer and run.
    render::PrintCorrection CorrectionFor(const QString& printer);
    void ShowStatus(const QString& text);
    QStringList ExportPrinters() const;
    bool AskExportFile(const QString& layoutFile);
    // "3 Kopien an „Laser“ gesendet", or the PDF file's name for a file.
    QString SentText(int copies) const;

    QWidget& mainWindow_;
    DialogService& dialogs_;
    std::unique_ptr<QPrinter> printer_;
    QSet<QString> reportedDamage_;
    // What the last export chose, offered again by the next.
    SheetExportChoice exportChoice_;
    bool exportChosen_ = false;
    FileDialogSettings exportDialog_;
};

}  // namespace ui
