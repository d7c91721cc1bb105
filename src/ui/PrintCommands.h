#pragma once

#include <memory>

#include "render/PrintSheet.h"

namespace model {
class ProgressSink;
}  // namespace model
class QPrinter;
class QWidget;

namespace ui {

class DialogService;
class TForm4;

// The main window's printing commands with the printer they share: printing the sheet, setting
// up the printer for later jobs, and the page preview.
class PrintCommands final {
public:
    PrintCommands(QWidget& mainWindow, DialogService& dialogs);
    ~PrintCommands();

    // "&Drucken ...": the print dialog, then one job of one page per copy; nothing when the
    // dialog is cancelled.
    void Print(const render::PrintSheet& sheet, model::ProgressSink& progress);
    // "Drucker &einrichten ...": the choice is kept for later jobs.
    void PrinterSetup();
    // "Seiten&ansicht": composes the 300-dpi page and shows it in the preview, modally.
    void Preview(const render::PrintSheet& sheet, model::ProgressSink& progress, TForm4& preview);

    QPrinter& Printer() { return *printer_; }

private:
    QWidget& mainWindow_;
    DialogService& dialogs_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace ui
