/*
 * Checks the text that error reports show and where they go: to a modal message box by default, or
 * to an installed handler in its place. The box test has to answer its own dialog, and the handler
 * test puts the earlier handler back.
 */
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "controls/ErrorReport.h"

using namespace controls;

class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this first, then the slot without _data once for each row.
    void fullStopAppendedWhenMissing_data();
    void fullStopAppendedWhenMissing();
    void defaultShowsAnErrorBoxWithTheApplicationsName();
    void installedHandlerReceivesTheText();
};

void ErrorReportTest::fullStopAppendedWhenMissing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Invalid enumerated value"
                           << "Invalid enumerated value.";
    QTest::newRow("has one") << "data error."
                             << "data error.";
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorReportTest::fullStopAppendedWhenMissing() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ErrorReportText(text), shown);
}

void ErrorReportTest::defaultShowsAnErrorBoxWithTheApplicationsName() {
    QApplication::setApplicationName("Veltrano");
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // ReportError blocks while the box is open, so this is queued beforehand and runs inside the
    // box's event loop; without accept() the call would not return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    ReportError("Invalid enumerated value");
    QCOMPARE(title, QString("Veltrano"));
    QCOMPARE(text, QString("Invalid enumerated value."));
    QCOMPARE(icon, QMessageBox::Critical);
}

void ErrorReportTest::installedHandlerReceivesTheText() {
    QStringList seen;
    const ErrorReportHandler before =
        SetErrorReportHandler([&](const QString& text) { seen << text; });
    ReportError("Stream read error");
    QCOMPARE(seen, QStringList({"Stream read error"}));
    // The handler refers to the local list, so it must be gone before the list is.
    SetErrorReportHandler(before);
}

QTEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
