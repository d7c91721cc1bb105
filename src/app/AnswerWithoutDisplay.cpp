#include "app/AnswerWithoutDisplay.h"

#include <QCoreApplication>
#include <QLocale>
#include <vector>

#include "app/CommandLine.h"
#include "app/Language.h"

namespace app {

std::optional<int> AnswerWithoutDisplay(int argc, char** argv) {
    // A core application reads the line and carries the translations, and needs no platform
    // plugin. It may take its own options out of the arguments it is given, so it gets a copy
    // and the windows' application later sees the line whole.
    int count = argc;
    std::vector<char*> arguments(argv, argv + argc + 1);
    const QCoreApplication core(count, arguments.data());
    const QStringList line = QCoreApplication::arguments();
    const Translations translations(
        ChooseLanguage(ParseCommandLine(line).Language, QLocale().uiLanguages()));
    const StartRequest request = ParseCommandLine(line);
    if (request.action != StartRequest::Action::Help &&
        request.action != StartRequest::Action::Version) {
        return std::nullopt;
    }
    return AnswerOnTerminal(request);
}

}  // namespace app
