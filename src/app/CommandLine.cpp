/*
 * Turns the argument list into a StartRequest with Qt's parser and prints those requests that end
 * at the terminal. ParseCommandLine builds its parser afresh on each call and keeps no state, so
 * callers run it once to learn the language, install the translations, and run it again for texts
 * in that language. Mistakes come back as requests too, so the caller decides when to print and
 * exit.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace app {

namespace {

constexpr int kUsageExitStatus = 2;
// The command's name, as the terminal shows it in front of versions and mistakes.
const QString kCommand = QStringLiteral("veltrano");

// The context must equal the one in the QT_TRANSLATE_NOOP marks, which only tag a literal for
// extraction. With no matching translation installed, the German source text comes back.
QString Translate(const char* text) {
    return QCoreApplication::translate("app::CommandLine", text);
}

StartRequest UsageError(const QString& message, const QString& language) {
    // Qt's parser words its messages without the program's name; the terminal gets it in front.
    StartRequest request;
    request.action = StartRequest::Action::UsageError;
    request.Message = kCommand + QStringLiteral(": ") + message;
    request.Language = language;
    return request;
}

}  // namespace

StartRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Translate(QT_TRANSLATE_NOOP("app::CommandLine", "Platinenvorlagen anordnen und drucken")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("lang"),
        Translate(QT_TRANSLATE_NOOP("app::CommandLine",
                                    "Sprache der Oberfläche für diesen Start: de oder en")),
        QStringLiteral("de|en"));
    parser.addOption(language);
    parser.addPositionalArgument(
        QStringLiteral("FILE.pla"),
        Translate(QT_TRANSLATE_NOOP("app::CommandLine", "Platinenlayout, das geöffnet wird")),
        QStringLiteral("[FILE.pla]"));

    // The language comes first, so that help and mistakes asked for in English are answered in
    // English; Qt's parser reads on past an unknown option.
    const bool parsed = parser.parse(arguments);
    StartRequest request;
    // A missing value is the parser's mistake to report.
    if (parser.isSet(language) && !parser.value(language).isEmpty()) {
        request.Language = parser.value(language);
        // A rejected value such as "fr" is not passed on: the request carries an empty Language,
        // so ChooseLanguage falls back to the user's UI languages.
        if (request.Language != QLatin1String("de") && request.Language != QLatin1String("en")) {
            return UsageError(
                Translate(QT_TRANSLATE_NOOP("app::CommandLine",
                                            "Unbekannte Sprache „%1“, bekannt sind de und en."))
                    .arg(request.Language),
                QString());
        }
    }
    // Checked after the language, so "--lang en --foo" yields a mistake that still carries "en"
    // for the second pass.
    if (!parsed) {
        return UsageError(parser.errorText(), request.Language);
    }
    // addHelpOption also registers "help-all" but returns only the help option, hence the lookup
    // by name. Help wins when version is given as well.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.action = StartRequest::Action::Help;
        request.Message = parser.helpText();
    } else if (parser.isSet(version)) {
        request.action = StartRequest::Action::Version;
        request.Message = kCommand + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                          QLatin1Char('\n') +
                          Translate(QT_TRANSLATE_NOOP(
                              "app::CommandLine",
                              "Lizenz: GPL-3.0-or-later, GNU General Public License Version 3 "
                              "oder neuer <https://www.gnu.org/licenses/gpl-3.0.html>"));
    } else {
        // The action keeps its default, Run.
        request.Files = parser.positionalArguments();
    }
    return request;
}

// Expects a request other than Run, whose empty Message would print as a blank line; callers check
// the action first.
int AnswerOnTerminal(const StartRequest& request) {
    QString message = request.Message;
    if (!message.endsWith(QLatin1Char('\n'))) {
        message += QLatin1Char('\n');
    }
    const QByteArray text = message.toLocal8Bit();
    if (request.action == StartRequest::Action::UsageError) {
        std::fputs(text.constData(), stderr);
        return kUsageExitStatus;
    }
    std::fputs(text.constData(), stdout);
    return 0;
}

}  // namespace app
