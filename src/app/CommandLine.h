#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What a start of the program is asked to do by its command line.
struct StartRequest {
    enum class Action {
        Run,         // show the window and open Files.first(), if any
        Help,        // print Message on stdout, exit 0
        Version,     // the same: the version, then the licence
        UsageError,  // print Message on stderr, exit 2, no window
    };
    Action action = Action::Run;
    QString Message;
    QStringList Files;  // layout files named on the command line, in their order
    QString Language;   // "de" or "en" from --lang; empty when not given
};

// Reads `veltrano [--lang de|en] [FILE.pla ...]`, `--help` and `--version`. arguments start with
// the program's name, as QCoreApplication::arguments() gives them. The texts follow the
// translations installed at the time of the call.
StartRequest ParseCommandLine(const QStringList& arguments);

// Prints a Help, Version or UsageError request's message where it belongs and gives the exit
// status.
int AnswerOnTerminal(const StartRequest& request);

}  // namespace app
