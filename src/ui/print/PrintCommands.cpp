/*
 * Runs the print, calibration, export and preview commands around one QPrinter that lives as long
 * as the object, so what a dialog sets on it carries over to the next command. Print and Calibrate
 * ask first and then hand the printer to a PrintJob, while export and preview compose a bitmap
 * themselves. Corrections are kept by printer name: print and export look them up through
 * CorrectionFor, Calibrate replaces them, and the preview is composed without one.
 */
#include "ui/print/PrintCommands.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <algorithm>

#include "model/ProgressSink.h"
#include "render/SheetBitmap.h"
#include "sheetfile/SheetFileWriter.h"
#include "ui/common/DialogService.h"
#include "ui/print/CalibrationText.h"
#include "ui/print/Preview.h"
#include "ui/print/PrintJob.h"
#include "ui/print/PrinterCorrections.h"
#include "ui/progress/ProgressSession.h"

namespace ui {

namespace {

// The preview page: A4 at 300 dpi.
constexpr int kPreviewDpi = 300;

// The context must match the one in the QT_TRANSLATE_NOOP marks, which only mark a text for
// extraction; under another context the lookup would miss and the German text would come back.
QString Tr(const char* text) {
    return QCoreApplication::translate("PrintCommands", text);
}

QString ExportFilter(sheetfile::SheetFormat format) {
    switch (format) {
        case sheetfile::SheetFormat::Bmp:
            return Tr(QT_TRANSLATE_NOOP("PrintCommands", "BMP-Bilder (*.bmp)"));
        case sheetfile::SheetFormat::Png:
            return Tr(QT_TRANSLATE_NOOP("PrintCommands", "PNG-Bilder (*.png)"));
        case sheetfile::SheetFormat::Pdf:
            // PDF leaves the switch for the return below, so every path returns a filter.
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("PrintCommands", "PDF-Dokumente (*.pdf)"));
}

}  // namespace

// HighResolution decides how many pixels PrintJob gets for its pages; QPrinter's default mode,
// ScreenResolution, would give far fewer.
PrintCommands::PrintCommands(QWidget& mainWindow, DialogService& dialogs)
    : mainWindow_(mainWindow),
      dialogs_(dialogs),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here because the header only declares QPrinter, and unique_ptr needs the full type to
// delete it.
PrintCommands::~PrintCommands() = default;

void PrintCommands::Print(const render::PrintSheet& sheet, model::ProgressSink& progress,
                          const QString& title) {
    if (!dialogs_.ExecutePrint(&mainWindow_, *printer_)) {
        return;
    }
    // Read after the dialog, which may have switched printer_ to another printer.
    const QString name = PrinterCorrections::NameOf(*printer_);
    const render::PrintCorrection correction = CorrectionFor(name);
    if (render::IsActive(correction)) {
        // Both values go in with one arg call, so a "%2" inside a printer's name is not replaced
        // by the factors.
        ShowStatus(
            Tr(QT_TRANSLATE_NOOP("PrintCommands", "Korrektur für den Drucker „%1“ aktiv: %2"))
                .arg(name, FactorsText(correction)));
    }
    // The same lower limit of 1 as in PrintJob::Run, so the status line states the number of pages
    // really drawn.
    const int copies = std::max(printer_->copyCount(), 1);
    // A failed job throws and skips the status text below, so "gesendet" is shown only after Run
    // has returned normally.
    PrintJob(*printer_, progress, mainWindow_).Run(sheet, correction, title);
    // The correction's words also name the printer; they stay, as they matter more.
    if (!render::IsActive(correction)) {
        ShowStatus(SentText(copies));
    }
}

QString PrintCommands::SentText(int copies) const {
    // For PDF output the file's name without its folder takes the printer's place.
    const QString target = printer_->outputFormat() == QPrinter::PdfFormat
                               ? QFileInfo(printer_->outputFileName()).fileName()
                               : printer_->printerName();
    return copies == 1
               ? Tr(QT_TRANSLATE_NOOP("PrintCommands", "1 Kopie an „%1“ gesendet")).arg(target)
               : Tr(QT_TRANSLATE_NOOP("PrintCommands", "%1 Kopien an „%2“ gesendet"))
                     .arg(copies)
                     .arg(target);
}

// The page has to be printed before the second dialog opens, since that dialog asks for lengths
// measured on it. If printing throws, the dialog does not appear and the stored correction stays
// as it was.
void PrintCommands::Calibrate() {
    if (!dialogs_.ExecutePrint(&mainWindow_, *printer_)) {
        return;
    }
    const QString name = PrinterCorrections::NameOf(*printer_);
    // PrintJob needs a sink, but composing the calibration page reports no progress.
    model::NullProgress progress;
    // The page is printed without the stored correction. The measured lengths therefore give the
    // printer's full factors, which can replace the old ones instead of being multiplied with
    // them.
    PrintJob(*printer_, progress, mainWindow_)
        .RunCalibration(name, CalibrationDate(QDate::currentDate()));
    const CalibrationAnswer answer =
        dialogs_.ExecuteCalibration(&mainWindow_, name, PrinterCorrections::Load(name));
    switch (answer.choice) {
        case CalibrationAnswer::Choice::Apply:
            PrinterCorrections::Store(name, answer.correction);
            // The entry is new, so damage found in it later is worth a fresh warning from
            // CorrectionFor.
            reportedDamage_.remove(name);
            // An applied correction can still be inactive; the user then reads the same words as
            // after a reset.
            ShowStatus(render::IsActive(answer.correction)
                           ? Tr(QT_TRANSLATE_NOOP("PrintCommands",
                                                  "Korrektur für den Drucker „%1“ gespeichert: %2"))
                                 .arg(name, FactorsText(answer.correction))
                           : Tr(QT_TRANSLATE_NOOP("PrintCommands",
                                                  "Der Drucker „%1“ druckt ohne Korrektur."))
                                 .arg(name));
            break;
        case CalibrationAnswer::Choice::Reset:
            PrinterCorrections::Reset(name);
            reportedDamage_.remove(name);
            ShowStatus(
                Tr(QT_TRANSLATE_NOOP("PrintCommands", "Der Drucker „%1“ druckt ohne Korrektur."))
                    .arg(name));
            break;
        case CalibrationAnswer::Choice::Cancelled:
            break;
    }
}

render::PrintCorrection PrintCommands::CorrectionFor(const QString& printer) {
    const StoredCorrection stored = PrinterCorrections::Load(printer);
    // Printing and export share this set: a damaged entry reported while printing is not reported
    // again by an export for the same printer, until Calibrate stores or resets it.
    if (stored.damaged && !reportedDamage_.contains(printer)) {
        reportedDamage_.insert(printer);
        dialogs_.Warning(
            &mainWindow_, Tr(QT_TRANSLATE_NOOP("PrintCommands", "Drucker kalibrieren")),
            Tr(QT_TRANSLATE_NOOP("PrintCommands",
                                 "Die gespeicherte Korrektur für den Drucker „%1“ ist ungültig und "
                                 "wird nicht verwendet. Kalibrieren Sie den Drucker mit „Datei“ → "
                                 "„Drucker kalibrieren ...“ neu."))
                .arg(printer));
    }
    return stored.correction;
}

// The main window's status line, where there is one.
void PrintCommands::ShowStatus(const QString& text) {
    if (auto* window = qobject_cast<QMainWindow*>(&mainWindow_)) {
        // Without a timeout the text stays until another message replaces it or it is cleared.
        window->statusBar()->showMessage(text);
    }
}

void PrintCommands::PrinterSetup() {
    dialogs_.ExecutePrinterSetup(&mainWindow_, *printer_);
}

QStringList PrintCommands::ExportPrinters() const {
    // Printers with a stored entry are offered even if they are not installed at the moment. Only
    // exact duplicates are dropped; names that differ in case both stay.
    QStringList printers = PrinterCorrections::StoredPrinters();
    printers << QPrinterInfo::availablePrinterNames();
    printers.removeDuplicates();
    printers.sort(Qt::CaseInsensitive);
    return printers;
}

// The save dialog for the chosen form; a name typed with another of the three endings keeps it,
// and the file takes that form.
bool PrintCommands::AskExportFile(const QString& layoutFile) {
    // mid(1) drops the leading dot, which is put back when the name is built below.
    const QString suffix = QString::fromLatin1(sheetfile::ExtensionOf(exportChoice_.Format)).mid(1);
    exportDialog_.Title = Tr(QT_TRANSLATE_NOOP("PrintCommands", "Bogen exportieren"));
    exportDialog_.Filter = ExportFilter(exportChoice_.Format);
    exportDialog_.DefaultSuffix = suffix;
    exportDialog_.FolderKey = QStringLiteral("Sheets");
    // The layout's name is proposed only while no name is kept; later exports start from the last
    // one.
    if (exportDialog_.FileName.isEmpty()) {
        exportDialog_.FileName = layoutFile;
    }
    if (!exportDialog_.FileName.isEmpty()) {
        // Only the last ending is exchanged: "boards/amp.v2.lay" becomes "boards/amp.v2.pdf" for
        // PDF. A bare name gets the folder ".".
        exportDialog_.FileName = QFileInfo(exportDialog_.FileName).path() + QLatin1Char('/') +
                                 QFileInfo(exportDialog_.FileName).completeBaseName() +
                                 QLatin1Char('.') + suffix;
    }
    return dialogs_.ExecuteSave(&mainWindow_, exportDialog_);
}

void PrintCommands::ExportSheet(const render::PrintSheet& sheet, model::ProgressSink& progress,
                                const QString& layoutFile) {
    if (!exportChosen_) {
        // The first export offers the printer the sheet would be printed on, if it has factors.
        const QString current = PrinterCorrections::NameOf(*printer_);
        if (PrinterCorrections::StoredPrinters().contains(current)) {
            exportChoice_.Printer = current;
        }
    }
    // The dialog works on a copy, so cancelling it leaves the remembered choice untouched.
    SheetExportChoice choice = exportChoice_;
    if (!dialogs_.ChooseSheetExport(&mainWindow_, ExportPrinters(), choice)) {
        return;
    }
    // Kept before the file name is asked, so the choice survives a cancelled save dialog.
    exportChoice_ = choice;
    exportChosen_ = true;
    if (!AskExportFile(layoutFile)) {
        return;
    }
    const std::string path = QFile::encodeName(exportDialog_.FileName).toStdString();
    // The name's ending wins over the chosen form, which counts only when the ending is none of
    // the known ones.
    const sheetfile::SheetFormat format = sheetfile::FormatOfPath(path).value_or(choice.Format);
    // An empty name stands for an export without correction. CorrectionFor may open a warning, so
    // it is called before the progress session begins.
    const render::PrintCorrection correction =
        choice.Printer.isEmpty() ? render::PrintCorrection{} : CorrectionFor(choice.Printer);
    ProgressSession session(progress, mainWindow_);
    const raster::Bitmap page = render::ComposeSheetBitmap(sheet, choice.Dpi, progress, correction);
    sheetfile::WriteSheetFile(page, choice.Dpi, format, path);
}

void PrintCommands::Preview(const render::PrintSheet& sheet, model::ProgressSink& progress,
                            TForm4& preview, const QString& title) {
    // The old page goes first, so two pages are never held at once.
    preview.SetPageBitmap(nullptr);
    // Declared outside the block so that the page outlives the progress session, which has to end
    // before the modal window opens.
    std::unique_ptr<raster::Bitmap> page;
    {
        ProgressSession session(progress, mainWindow_);
        page = std::make_unique<raster::Bitmap>(
            render::ComposeSheetBitmap(sheet, kPreviewDpi, progress));
    }
    preview.SetPageBitmap(std::move(page));
    preview.FitToWindow();
    // The handler holds references to this call's arguments. That works because exec() returns
    // only when the window closes, and it is why OnPrint is cleared afterwards: the window
    // outlives the call.
    preview.OnPrint = [&] { Print(sheet, progress, title); };
    preview.exec();
    preview.OnPrint = nullptr;
}

}  // namespace ui
