#pragma once

#include <QApplication>
#include <exception>

namespace ui {

class DialogService;

// The application object. Every failure that leaves an event handler ends here and is shown as
// the default error report: a modal error box with the failure's text and the application's
// title as caption; the program then goes on.
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // The answerer of the error report; without one Qt's own message box is used.
    void SetDialogs(DialogService* dialogs) { dialogs_ = dialogs; }

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the default error report for a caught failure.
    static void ReportException(std::exception_ptr failure);
    // Shows the default error report with the given failure text.
    static void ReportText(const QString& text);

    // The report's text: the failure's own text, with a full stop appended when missing.
    static QString ErrorText(std::exception_ptr failure);

private:
    DialogService* dialogs_ = nullptr;
};

// Runs a handler's body and hands any failure to the default error report, so that no exception
// unwinds through the window system's frames.
template <typename Handler>
void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        Application::ReportException(std::current_exception());
    }
}

}  // namespace ui
