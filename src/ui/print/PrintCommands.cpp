#include "ui/print/PrintCommands.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QPrinter>
#include <QStatusBar>
#include <algorithm>

#include "model/ProgressSink.h"
#include "render/SheetBitmap.h"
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

QString Tr(const char* text) {
    return QCoreApplication::translate("PrintCommands", text);
}

}  // namespace

PrintCommands::PrintCommands(QWidget& mainWindow, DialogService& dialogs)
    : mainWindow_(mainWindow),
      dialogs_(dialogs),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::Print(const render::PrintSheet& sheet, model::ProgressSink& progress,
                          const QString& title) {
    if (!dialogs_.ExecutePrint(&mainWindow_, *printer_)) {
        return;
    }
    const QString name = PrinterCorrections::NameOf(*printer_);
    const render::PrintCorrection correction = CorrectionFor(name);
    if (render::IsActive(correction)) {
        ShowStatus(
            Tr(QT_TRANSLATE_NOOP("PrintCommands", "Korrektur für den Drucker „%1“ aktiv: %2"))
                .arg(name, FactorsText(correction)));
    }
    const int copies = std::max(printer_->copyCount(), 1);
    PrintJob(*printer_, progress, mainWindow_).Run(sheet, correction, title);
    // The correction's words also name the printer; they stay, as they matter more.
    if (!render::IsActive(correction)) {
        ShowStatus(SentText(copies));
    }
}

QString PrintCommands::SentText(int copies) const {
    const QString target = printer_->outputFormat() == QPrinter::PdfFormat
                               ? QFileInfo(printer_->outputFileName()).fileName()
                               : printer_->printerName();
    return copies == 1
               ? Tr(QT_TRANSLATE_NOOP("PrintCommands", "1 Kopie an „%1“ gesendet")).arg(target)
               : Tr(QT_TRANSLATE_NOOP("PrintCommands", "%1 Kopien an „%2“ gesendet"))
                     .arg(copies)
                     .arg(target);
}

void PrintCommands::Calibrate() {
    if (!dialogs_.ExecutePrint(&mainWindow_, *printer_)) {
        return;
    }
    const QString name = PrinterCorrections::NameOf(*printer_);
    model::NullProgress progress;
    PrintJob(*printer_, progress, mainWindow_)
        .RunCalibration(name, CalibrationDate(QDate::currentDate()));
    const CalibrationAnswer answer =
        dialogs_.ExecuteCalibration(&mainWindow_, name, PrinterCorrections::Load(name));
    switch (answer.choice) {
        case CalibrationAnswer::Choice::Apply:
            PrinterCorrections::Store(name, answer.correction);
            reportedDamage_.remove(name);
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
        window->statusBar()->showMessage(text);
    }
}

void PrintCommands::PrinterSetup() {
    dialogs_.ExecutePrinterSetup(&mainWindow_, *printer_);
}

void PrintCommands::Preview(const render::PrintSheet& sheet, model::ProgressSink& progress,
                            TForm4& preview, const QString& title) {
    // The old page goes first, so two pages are never held at once.
    preview.SetPageBitmap(nullptr);
    std::unique_ptr<raster::Bitmap> page;
    {
        ProgressSession session(progress, mainWindow_);
        page = std::make_unique<raster::Bitmap>(
            render::ComposeSheetBitmap(sheet, kPreviewDpi, progress));
    }
    preview.SetPageBitmap(std::move(page));
    preview.FitToWindow();
    preview.OnPrint = [&] { Print(sheet, progress, title); };
    preview.exec();
    preview.OnPrint = nullptr;
}

}  // namespace ui
