/*
 * Checks the two pure steps between the program's arguments and its start: ParseCommandLine turns
 * the arguments into an action, files, a language and a message, and ChooseLanguage settles the
 * language from the request and the system's list. Both tests are table driven, with each _data
 * slot filling the rows that its partner reads by column name.
 */
#include "app/CommandLine.h"
#include "app/Language.h"
#include "ui/TestMain.h"

using namespace app;
using ui::Application;
using Action = StartRequest::Action;

// Lets the enum travel through a test table's column and QFETCH.
Q_DECLARE_METATYPE(StartRequest::Action)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // The version row expects this number in its message, so it is set before any row runs.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("1.2")); }
    void parse_data();
    void parse();
    void language_data();
    void language();
};

void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");  // a part of it; empty: none
    const QStringList none;
    QTest::newRow("nothing") << none << Action::Run << none << QString() << QString();
    QTest::newRow("one file") << QStringList{"a.pla"} << Action::Run << QStringList{"a.pla"}
                              << QString() << QString();
    QTest::newRow("two files, kept in order")
        << QStringList{"b.pla", "a.pla"} << Action::Run << QStringList{"b.pla", "a.pla"}
        << QString() << QString();
    QTest::newRow("language and file") << QStringList{"--lang", "en", "a.pla"} << Action::Run
                                       << QStringList{"a.pla"} << QStringLiteral("en") << QString();
    QTest::newRow("language with =")
        << QStringList{"--lang=de"} << Action::Run << none << QStringLiteral("de") << QString();
    // The bare -- ends the options, so the name after it is a file despite its leading dash.
    QTest::newRow("file that looks like an option")
        << QStringList{"--", "-x.pla"} << Action::Run << QStringList{"-x.pla"} << QString()
        << QString();
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << none << QString()
                          << QStringLiteral("--lang <de|en>");
    QTest::newRow("help names the file")
        << QStringList{"-h"} << Action::Help << none << QString() << QStringLiteral("[FILE.pla]");
    QTest::newRow("version") << QStringList{"--version"} << Action::Version << none << QString()
                             << QStringLiteral("veltrano 1.2");
    // A usage error leaves Files empty, even though a.pla was given along with the bad option.
    QTest::newRow("unknown option") << QStringList{"--bogus", "a.pla"} << Action::UsageError << none
                                    << QString() << QStringLiteral("veltrano: ");
    QTest::newRow("language missing") << QStringList{"--lang"} << Action::UsageError << none
                                      << QString() << QStringLiteral("lang");
    // The quotation marks belong to the expected part: the message has to repeat the rejected
    // value.
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << Action::UsageError << none
                                      << QString() << QStringLiteral("„fr“");
}

void CommandLineTest::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QStringList, files);
    QFETCH(QString, language);
    QFETCH(QString, message);
    // The program's name goes in front, as in the argument list Qt hands to a program.
    const StartRequest request = ParseCommandLine(QStringList{"veltrano"} + arguments);
    QCOMPARE(request.action, action);
    QCOMPARE(request.Files, files);
    QCOMPARE(request.Language, language);
    QVERIFY2(request.Message.contains(message), qPrintable(request.Message));
    // Every string contains the empty string, so the check above passes for a row that expects no
    // message. Comparing emptiness makes such a row fail if a message turns up.
    QCOMPARE(request.Message.isEmpty(), message.isEmpty());
}

void CommandLineTest::language_data() {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // An empty request leaves the choice to the system's list, and German is the result when the
    // list names neither language.
    QTest::newRow("C locale") << QString() << QStringList{"C"} << "de";
    QTest::newRow("nothing known") << QString() << QStringList{"fr-FR", "fr"} << "de";
    QTest::newRow("English first") << QString() << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("German first") << QString() << QStringList{"de-AT", "en-US"} << "de";
    // The list is searched in order and unknown entries are skipped: fr is passed over and en_US
    // decides. The underscore form counts just as en-GB does above.
    QTest::newRow("English after another") << QString() << QStringList{"fr", "en_US"} << "en";
    // An explicit request beats the list, shown in both directions by this row and the next.
    QTest::newRow("--lang en wins") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("--lang de wins") << "de" << QStringList{"en-US"} << "de";
}

void CommandLineTest::language() {
    QFETCH(QString, requested);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseLanguage(requested, uiLanguages), chosen);
}

VELTRANO_TEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
