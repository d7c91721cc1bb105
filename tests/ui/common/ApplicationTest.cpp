/*
 * Checks that failures end as one error box for the user and do not end the program. Exceptions
 * arrive by three ways: handed to ErrorText() directly, thrown inside Guarded(), or thrown out of
 * an event handler. ReportError() brings in plain messages from the controls. Except for
 * ErrorText(), whose result is compared as a string, the tests read the boxes recorded by the
 * scripted dialogs that init() installs.
 */
#include <QCoreApplication>
#include <QEvent>
#include <new>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "base/Error.h"
#include "controls/ErrorReport.h"

using namespace controls;
using namespace ui;

namespace {

// An object whose every event fails, as a handler deep inside a command would.
class FailingReceiver : public QObject {
public:
    bool event(QEvent*) override { throw base::Error("Stream read error"); }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportTextEndsInOneFullStop_data();
    void reportTextEndsInOneFullStop();
    void allocationFailureIsOutOfMemory();
    void guardedHandlerReportsAndTheProgramGoesOn();
    void failureLeavingAnEventIsReported();
    void controlsReportThroughTheApplication();

private:
    ScriptedDialogs dialogs_;
};

void ApplicationTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    // The error boxes use the application's name as their caption, which the tests compare.
    QCoreApplication::setApplicationName(QStringLiteral("Veltrano"));
}

void ApplicationTest::cleanup() {
    // Takes the pointer back, so that the application does not keep one to dialogs_ between tests.
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void ApplicationTest::reportTextEndsInOneFullStop_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("shown");
    QTest::newRow("without") << "data error"
                             << "data error.";
    QTest::newRow("with") << "Bitmap image is not valid."
                          << "Bitmap image is not valid.";
    // Only the last character decides: the stop inside "Größe.pla" does not count. The umlaut also
    // shows that the text survives the way through std::string, which toStdString() fills with
    // UTF-8.
    QTest::newRow("file name") << "Cannot open file /tmp/Größe.pla"
                               << "Cannot open file /tmp/Größe.pla.";
}

void ApplicationTest::reportTextEndsInOneFullStop() {
    QFETCH(QString, what);
    QFETCH(QString, shown);
    // Wraps the error without a throw, in the form a catch block gets from
    // std::current_exception().
    const auto failure = std::make_exception_ptr(base::Error(what.toStdString()));
    QCOMPARE(Application::ErrorText(failure), shown);
}

// The library's own text ("std::bad_alloc") means nothing to a user.
void ApplicationTest::allocationFailureIsOutOfMemory() {
    QCOMPARE(Application::ErrorText(std::make_exception_ptr(std::bad_alloc())),
             QStringLiteral("Out of memory."));
}

void ApplicationTest::guardedHandlerReportsAndTheProgramGoesOn() {
    bool after = false;
    // If the exception got out of Guarded(), the next line would not run and the test would fail.
    Guarded([] { throw base::Error("Cannot create file /nix/a.pla"); });
    after = true;
    QVERIFY(after);
    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(dialogs_.boxes[0].caption, QStringLiteral("Veltrano"));
    QCOMPARE(dialogs_.boxes[0].text, QStringLiteral("Cannot create file /nix/a.pla."));
}

void ApplicationTest::failureLeavingAnEventIsReported() {
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // sendEvent() delivers at once, so the box is there when it returns. The result is false
    // because a handler that threw has not handled the event.
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));
    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].text, QStringLiteral("Stream read error."));
    QCOMPARE(dialogs_.boxes[0].caption, QStringLiteral("Veltrano"));
}

void ApplicationTest::controlsReportThroughTheApplication() {
    // The text comes without an exception, yet gets the same caption and closing full stop as the
    // others.
    ReportError(QStringLiteral("Ungültiger Wert"));
    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(dialogs_.boxes[0].caption, QStringLiteral("Veltrano"));
    QCOMPARE(dialogs_.boxes[0].text, QStringLiteral("Ungültiger Wert."));
}

VELTRANO_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
