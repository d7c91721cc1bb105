#include <QLocale>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/AnswerWithoutDisplay.h"
#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/StartFiles.h"
#include "io/TempFileGuard.h"
#include "ui/FastDrawingChoice.h"
#include "ui/QtDialogService.h"
#include "ui/Unit1.h"
#include "ui/common/Application.h"
#include "ui/print/Preview.h"
#include "ui/progress/Progress.h"

int main(int argc, char** argv) {
    // A save interrupted by a signal (a logout, a kill) leaves no temporary file behind.
    io::RemoveTempFilesOnSignal();
    // The title is the caption of the default error report; both names place the settings.
    ui::Application::setOrganizationName(QStringLiteral("Veltrano"));
    ui::Application::setApplicationName(QStringLiteral("Veltrano"));
    ui::Application::setApplicationVersion(QStringLiteral(VELTRANO_VERSION));
    // Help and version are answered where no display is, before the windows' application object
    // would fail to find one.
    if (const std::optional<int> status = app::AnswerWithoutDisplay(argc, argv)) {
        return *status;
    }
    ui::Application app(argc, argv);

    // The language is needed before the command line's own texts (help, mistakes) are worded,
    // and --lang may choose it, so the line is read once for the language and once for good.
    // Qt has already taken its own options (-platform, -style, ...) out of the arguments.
    const QStringList arguments = ui::Application::arguments();
    const app::Translations translations(
        app::ChooseLanguage(app::ParseCommandLine(arguments).Language, QLocale().uiLanguages()));
    const app::StartRequest request = app::ParseCommandLine(arguments);
    if (request.action != app::StartRequest::Action::Run) {
        return app::AnswerOnTerminal(request);
    }

    ui::QtDialogService dialogs;
    app.SetDialogs(&dialogs);

    // The main window, and the progress and preview windows it shares between its commands;
    // those stay hidden until used. Importing a picture makes a fresh crop dialog each time.
    auto form1 = std::make_unique<ui::TForm1>(dialogs);
    auto form2 = std::make_unique<ui::TForm2>();
    auto form4 = std::make_unique<ui::TForm4>();
    form1->UseProgressWindow(*form2);
    form1->UsePreviewWindow(*form4);
    ui::FastDrawingChoice::Keep(*form1->DrawFast);

    // Only the main window keeps the program running: closing it ends the program at once.
    form1->show();
    // A layout named on the command line opens once the window is on screen, so its progress
    // and any error box appear over it.
    QTimer::singleShot(0, form1.get(),
                       [&] { app::OpenStartFiles(*form1, dialogs, request.Files); });
    return ui::Application::exec();
}
