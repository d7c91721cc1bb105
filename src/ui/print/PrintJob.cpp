/*
 * Composes pages as 1-bit bitmaps at the printer's own resolution and draws them pixel for pixel,
 * one page per copy within a single job. Run and RunCalibration supply the job's name, the number
 * of copies and a composing function; RunCopies then prepares the printer, and PrintCopies owns
 * the painter and the page loop. A failure leaves as an exception, with the printer's copy count
 * put back first.
 */
#include "ui/print/PrintJob.h"

#include <QCoreApplication>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstring>

#include "base/Error.h"
#include "render/CalibrationPage.h"
#include "render/PrintPage.h"
#include "ui/print/CalibrationText.h"
#include "ui/progress/ProgressSession.h"

namespace ui {

namespace {

// The printer's drawable area as a 1-bit page composed at the printer's resolution, the texts
// sized for it as well.
raster::Bitmap ComposeDevicePage(QPrinter& printer, const render::PrintSheet& sheet,
                                 const render::PrintCorrection& correction,
                                 model::ProgressSink& progress, QWidget& mainWindow) {
    // In device pixels: a drawable width of 8 inches at 600 dpi gives 4800 pixels, at least 600
    // bytes a row.
    const int width = printer.width();
    const int height = printer.height();
    raster::Bitmap page(width, height, raster::PixelFormat::Mono1);
    raster::Canvas canvas(page);
    canvas.font.pixelsPerInch = printer.logicalDpiY();
    // Lasts until the page is returned, so each copy has its own session, and drawing on the
    // printer lies outside it.
    ProgressSession session(progress, mainWindow);
    render::PrintPage(canvas, width, height, static_cast<float>(printer.logicalDpiX()),
                      static_cast<float>(printer.logicalDpiY()), sheet, progress, correction);
    return page;
}

raster::Bitmap ComposeCalibrationPage(QPrinter& printer, const QString& printerName,
                                      const QString& date) {
    const int width = printer.width();
    const int height = printer.height();
    raster::Bitmap page(width, height, raster::PixelFormat::Mono1);
    raster::Canvas canvas(page);
    const auto paragraphs =
        CalibrationParagraphs(printerName, printer.logicalDpiX(), printer.logicalDpiY(), date);
    render::PrintCalibrationPage(canvas, width, height, static_cast<float>(printer.logicalDpiX()),
                                 static_cast<float>(printer.logicalDpiY()), paragraphs);
    return page;
}

QImage ToMonoImage(const raster::Bitmap& page) {
    QImage image(page.Width(), page.Height(), QImage::Format_Mono);
    // QImage reports a failed allocation only by being null.
    if (image.isNull()) {
        throw base::Error("Out of memory");
    }
    // The bits are copied unchanged, so the table gives them their meaning: 0 is black, 1 is
    // white.
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Row padding may differ: 100 pixels need 13 bytes, while QImage pads its rows to 16. The
    // shorter length keeps the copy inside both rows.
    const std::size_t rowBytes = std::min<std::size_t>(page.Stride(), image.bytesPerLine());
    for (int y = 0; y < page.Height(); ++y) {
        std::memcpy(image.scanLine(y), page.ScanLine(y), rowBytes);
    }
    return image;
}

// Puts the page on the device unscaled: image pixel (x, y) on device pixel (x, y) of the
// drawable area.
void DrawOneToOne(QPainter& painter, const raster::Bitmap& page) {
    // Smoothing could blur the hard edges of the 1-bit page.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.resetTransform();
    painter.drawImage(QPoint(0, 0), ToMonoImage(page));
}

}  // namespace

PrintJob::PrintJob(QPrinter& printer, model::ProgressSink& progress, QWidget& mainWindow)
    : printer_(printer), progress_(progress), mainWindow_(mainWindow) {}

void PrintJob::Run(const render::PrintSheet& sheet, const render::PrintCorrection& correction,
                   const QString& title) {
    RunCopies(title.isEmpty() ? QCoreApplication::translate("ui::PrintJob", "Platinen") : title,
              std::max(printer_.copyCount(), 1), [&] {
                  return ComposeDevicePage(printer_, sheet, correction, progress_, mainWindow_);
              });
}

void PrintJob::RunCalibration(const QString& printerName, const QString& date) {
    // One copy, whatever number the print dialog was given.
    RunCopies(QCoreApplication::translate("ui::PrintJob", "Kalibrierseite"), 1,
              [&] { return ComposeCalibrationPage(printer_, printerName, date); });
}

void PrintJob::RunCopies(const QString& name, int copies, const PageComposer& compose) {
    const int asked = printer_.copyCount();
    // PrintCopies draws every copy as a page of its own. Were the count left at 3, the printer
    // could repeat those three pages and deliver nine.
    printer_.setCopyCount(1);
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setDocName(name);
    try {
        PrintCopies(copies, compose);
    } catch (...) {
        // The printer outlives the job, so the user's number is restored on failure as well as on
        // success.
        printer_.setCopyCount(asked);
        throw;
    }
    printer_.setCopyCount(asked);
}

void PrintJob::PrintCopies(int copies, const PageComposer& compose) {
    QPainter painter;
    if (!painter.begin(&printer_)) {
        // No job has started yet, so there is nothing to abort.
        throw base::Error("Printer selected is not valid");
    }
    try {
        for (int copy = 0; copy < copies; ++copy) {
            // begin() already opened the first page; three copies need two calls, and no blank
            // page follows the last.
            if (copy > 0 && !printer_.newPage()) {
                throw base::Error("Printing failed");
            }
            // Composed anew for each copy and released at the end of the round, so only one page
            // bitmap is held at a time.
            const raster::Bitmap page = compose();
            DrawOneToOne(painter, page);
        }
    } catch (...) {
        // Aborted before the painter ends, because end() would otherwise finish the job with the
        // pages drawn so far.
        printer_.abort();
        painter.end();
        throw;
    }
    // The job is completed only here, so a failure at this point counts as a failed print too.
    if (!painter.end()) {
        throw base::Error("Printing failed");
    }
}

}  // namespace ui
