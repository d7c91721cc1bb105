#include <memory>

#include "io/TempFileGuard.h"
#include "ui/Application.h"
#include "ui/Preview.h"
#include "ui/Progress.h"
#include "ui/QtDialogService.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    // A save interrupted by a signal (a logout, a kill) leaves no temporary file behind.
    io::RemoveTempFilesOnSignal();
    ui::Application app(argc, argv);
    // The title is the caption of the default error report; both names place the settings.
    ui::Application::setOrganizationName(QStringLiteral("Veltrano"));
    ui::Application::setApplicationName(QStringLiteral("Veltrano"));
    ui::QtDialogService dialogs;
    app.SetDialogs(&dialogs);

    // The main window, and the progress and preview windows it shares between its commands;
    // those stay hidden until used. Importing a picture makes a fresh crop dialog each time.
    auto form1 = std::make_unique<ui::TForm1>(dialogs);
    auto form2 = std::make_unique<ui::TForm2>();
    auto form4 = std::make_unique<ui::TForm4>();
    form1->UseProgressWindow(*form2);
    form1->UsePreviewWindow(*form4);

    // Only the main window keeps the program running: closing it ends the program at once.
    form1->show();
    return ui::Application::exec();
}
