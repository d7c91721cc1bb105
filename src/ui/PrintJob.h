#pragma once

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

    // Prints the job named "Platinen". The program makes the copies itself, so the printer is
    // told to make one of each page; its copy count is given back afterwards for the next
    // dialog. A failure while the job is open aborts it and is thrown on, the progress window
    // hidden and the main window usable again.
    void Run(const render::PrintSheet& sheet);

private:
    void PrintCopies(const render::PrintSheet& sheet, int copies);

    QPrinter& printer_;
    model::ProgressSink& progress_;
    QWidget& mainWindow_;
};

}  // namespace ui
