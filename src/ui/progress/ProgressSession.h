#pragma once

namespace model {
class ProgressSink;
}  // namespace model
class QWidget;

namespace ui {

// One long operation's use of the progress window: showing it and disabling the main window on
// construction, hiding it and giving the main window back on destruction, on every way out,
// failures included, so that the program stays usable after an error.
class ProgressSession final {
public:
    ProgressSession(model::ProgressSink& progress, QWidget& mainWindow);
    ~ProgressSession();

    ProgressSession(const ProgressSession&) = delete;
    ProgressSession& operator=(const ProgressSession&) = delete;

private:
    model::ProgressSink& progress_;
    QWidget& mainWindow_;
};

}  // namespace ui
