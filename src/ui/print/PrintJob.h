#pragma once

#include <QString>
#include <functional>

#include "raster/Bitmap.h"
#include "render/PrintCorrection.h"
#include "render/PrintSheet.h"

namespace model {
class ProgressSink;
}  // namespace model
class QPrinter;
class QWidget;

namespace ui {

// One print job of the sheet: as many pages as the printer's copy count, each composed anew at
// the printer's own resolution and put on the device one image pixel to one device pixel.
class PrintJob final {
public:
    PrintJob(QPrinter& printer, model::ProgressSink& progress, QWidget& mainWindow);

    // Prints the job named title ("Platinen" when empty). The program makes the copies itself, so
    // the printer is told to make one of each page; its copy count is given back afterwards for the
    // next dialog. A failure while the job is open aborts it and is thrown on, the progress window
    // hidden and the main window usable again. A correction composes each page at the
    // printer's resolutions times its factors.
    void Run(const render::PrintSheet& sheet, const render::PrintCorrection& correction = {},
             const QString& title = QString());
    // Prints the calibration page once, at the printer's own resolution, as the job
    // "Kalibrierseite"; the page names the printer and the given date.
    void RunCalibration(const QString& printerName, const QString& date);

private:
    using PageComposer = std::function<raster::Bitmap()>;
    void RunCopies(const QString& name, int copies, const PageComposer& compose);
    void PrintCopies(int copies, const PageComposer& compose);

    QPrinter& printer_;
    model::ProgressSink& progress_;
    QWidget& mainWindow_;
};

}  // namespace ui
