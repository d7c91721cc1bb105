#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "ui/FastDrawingChoice.h"
#include "ui/Unit1.h"

using namespace ui;

namespace {

// One start of the program on the settings folder: the main window with its remembered
// "Schnell zeichnen", which the user may click. Returns the state the window started in.
bool StartAndClick(int argc, char** argv, const QString& settings, bool click) {
    Application app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrano"));
    QCoreApplication::setApplicationName(QStringLiteral("Veltrano"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    ScriptedDialogs dialogs;
    TForm1 form(dialogs);
    FastDrawingChoice::Keep(*form.DrawFast);
    const bool started = form.DrawFast->isChecked();
    if (click) {
        form.DrawFast->trigger();
    }
    return started;
}

}  // namespace

// The choice outlives the application object: a new user starts in full drawing, and every
// later start in the state the last one left.
int main(int argc, char** argv) {
    const QTemporaryDir folder;
    const struct {
        bool click;
        bool started;
    } starts[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    int failed = 0;
    int number = 0;
    for (const auto& start : starts) {
        ++number;
        const bool started = StartAndClick(argc, argv, folder.path(), start.click);
        if (started != start.started) {
            std::fprintf(stderr, "start %d: Schnell zeichnen %d, expected %d\n", number, started,
                         start.started);
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", number - failed, failed);
    return failed == 0 ? 0 : 1;
}
