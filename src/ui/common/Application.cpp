/*
 * Catches what event handlers throw and shows it as an error box. notify and Guarded pass the
 * exception to ReportException, which turns it into text for ReportText; errors from the controls
 * enter at ReportText directly. The box goes through the installed dialogs or, without them,
 * through Qt.
 */
#include "ui/common/Application.h"

#include <QMessageBox>

#include "controls/ErrorReport.h"
#include "ui/common/CoreTexts.h"
#include "ui/common/DialogService.h"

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
        // An exception must not unwind through Qt's event loop, so it is caught around each
        // delivery.
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

// Rethrows the failure to learn its type, so it must not be null. Anything not derived from
// std::exception has no text to read.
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
    const QString shown = controls::ErrorReportText(TranslateCoreText(text));
    // The cast gives null when there is no application object or it is of another class.
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    if (app != nullptr && app->dialogs_ != nullptr) {
        app->dialogs_->Error(QApplication::activeWindow(), applicationName(), shown);
        return;
    }
    // Without an installed answerer a plain message box still shows, so no failure goes unseen.
    QMessageBox box(QMessageBox::Critical, applicationName(), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace ui
