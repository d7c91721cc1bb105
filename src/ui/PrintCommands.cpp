#include "ui/PrintCommands.h"

#include <QPrinter>

#include "render/PrintPage.h"
#include "ui/DialogService.h"
#include "ui/Preview.h"
#include "ui/PrintJob.h"
#include "ui/ProgressSession.h"

namespace {

// The preview page: A4 at 300 dpi, its texts sized for a 96-PPI screen font.
constexpr int kPreviewWidth = 2480;
constexpr int kPreviewHeight = 3508;
constexpr float kPreviewDpi = 300.0f;
constexpr int kScreenPpi = 96;

}  // namespace

PrintCommands::PrintCommands(QWidget& mainWindow, DialogService& dialogs)
    : mainWindow_(mainWindow),
      dialogs_(dialogs),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::Print(const PrintSheet& sheet, ProgressSink& progress) {
    if (!dialogs_.ExecutePrint(&mainWindow_, *printer_)) {
        return;
    }
    PrintJob(*printer_, progress, mainWindow_).Run(sheet);
}

void PrintCommands::PrinterSetup() {
    dialogs_.ExecutePrinterSetup(&mainWindow_, *printer_);
}

void PrintCommands::Preview(const PrintSheet& sheet, ProgressSink& progress, TForm4& preview) {
    // The old page goes first, so two pages are never held at once.
    preview.SetPageBitmap(nullptr);
    auto page =
        std::make_unique<raster::Bitmap>(kPreviewWidth, kPreviewHeight, raster::PixelFormat::Mono1);
    {
        ProgressSession session(progress, mainWindow_);
        raster::Canvas canvas(*page);
        canvas.brush.color = raster::kWhite;
        canvas.font.pixelsPerInch = kScreenPpi;
        PrintPage(canvas, kPreviewWidth, kPreviewHeight, kPreviewDpi, kPreviewDpi, sheet, progress);
    }
    preview.SetPageBitmap(std::move(page));
    preview.exec();
}
