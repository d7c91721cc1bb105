/*
 * Runs the print dialog, the printer setup and the page preview for the main window. Both dialogs
 * work on the one printer_, so what is set in either holds for the next job. The preview leaves
 * the printer alone and composes its page at a fixed resolution.
 */
#include "ui/PrintCommands.h"

#include <QPrinter>

#include "render/SheetBitmap.h"
#include "ui/DialogService.h"
#include "ui/Preview.h"
#include "ui/PrintJob.h"
#include "ui/ProgressSession.h"

namespace ui {

namespace {

// The preview page: A4 at 300 dpi.
constexpr int kPreviewDpi = 300;

}  // namespace

PrintCommands::PrintCommands(QWidget& mainWindow, DialogService& dialogs)
    : mainWindow_(mainWindow),
      dialogs_(dialogs),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here, where QPrinter is a complete type that unique_ptr can delete.
PrintCommands::~PrintCommands() = default;

void PrintCommands::Print(const render::PrintSheet& sheet, model::ProgressSink& progress) {
    if (!dialogs_.ExecutePrint(&mainWindow_, *printer_)) {
        return;
    }
    PrintJob(*printer_, progress, mainWindow_).Run(sheet);
}

void PrintCommands::PrinterSetup() {
    dialogs_.ExecutePrinterSetup(&mainWindow_, *printer_);
}

void PrintCommands::Preview(const render::PrintSheet& sheet, model::ProgressSink& progress,
                            TForm4& preview) {
    // The old page goes first, so two pages are never held at once.
    preview.SetPageBitmap(nullptr);
    std::unique_ptr<raster::Bitmap> page;
    {
        // The session lives only in this block, so it has ended before the modal preview opens,
        // and also when composing throws.
        ProgressSession session(progress, mainWindow_);
        page = std::make_unique<raster::Bitmap>(
            render::ComposeSheetBitmap(sheet, kPreviewDpi, progress));
    }
    preview.SetPageBitmap(std::move(page));
    preview.exec();
}

}  // namespace ui
