#include "ui/Application.h"

#include "controls/ErrorReport.h"
#include "ui/CoreTexts.h"
#include "ui/QtDialogService.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Values the controls reject reach the same report as every other failure.
    controls::SetErrorReportHandler([](const QString& text) { ReportText(text); });
}

Application::~Application() {
    controls::SetErrorReportHandler({});
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

QString Application::ErrorText(std::exception_ptr failure) {
    QString text;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text = controls::FailureText(e);
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    return controls::ErrorReportText(text);
}

void Application::ReportException(std::exception_ptr failure) {
    ReportText(ErrorText(failure));
}

void Application::ReportText(const QString& text) {
    // Without an installed answerer the real message box still shows, so no failure goes unseen.
    static QtDialogService fallback;
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    DialogService& dialogs = app != nullptr && app->dialogs_ != nullptr ? *app->dialogs_ : fallback;
    dialogs.Error(QApplication::activeWindow(), applicationName(),
                  controls::ErrorReportText(TranslateCoreText(text)));
}

}  // namespace ui
