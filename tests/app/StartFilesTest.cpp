/*
 * Runs app::OpenStartFiles against a real main window, with scripted dialogs whose recorded boxes
 * the tests read afterwards. Every test and every table row gets its own temporary folder, emptied
 * dialogs and a new window from init, so no layout or box carries over. The outcome is judged by
 * the window's lists, texts and remembered file name together with the number, kind and text of
 * the boxes.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "app/StartFiles.h"
#include "ui/ScriptedDialogs.h"
#include "ui/TestMain.h"
#include "ui/Unit1.h"

using namespace ui;

// A layout named on the command line opens as "Ö&ffnen" opens it; whatever goes wrong ends in
// the error box over an empty layout, and further names are only reported.
class StartFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noFileLeavesTheEmptyLayout();
    void goodFileOpensUnderItsFullName();
    void badFileEndsInTheErrorBox_data();
    void badFileEndsInTheErrorBox();
    void furtherFilesAreNamedInOneWarning_data();
    void furtherFilesAreNamedInOneWarning();

private:
    QString Good() const { return QStringLiteral(VELTRANO_LAYOUTS "/two.pla"); }

    std::unique_ptr<QTemporaryDir> dir_;
    ScriptedDialogs dialogs_;
    // Declared after dialogs_, which it is built with, so that it is destroyed before them.
    std::unique_ptr<TForm1> form_;
};

void StartFilesTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Assigning a new object drops the boxes of the previous test while the address given to the
    // application and the window stays the same.
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    form_->show();
}

void StartFilesTest::cleanup() {
    // The window goes while the dialogs are still set; after that the application must give up its
    // pointer, since dialogs_ belongs to this test object.
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void StartFilesTest::noFileLeavesTheEmptyLayout() {
    app::OpenStartFiles(*form_, dialogs_, {});
    QVERIFY(dialogs_.boxes.empty());
    QVERIFY(form_->PlatineO.empty() && form_->PlatineU.empty());
    QVERIFY(form_->OpenDialog1.FileName.isEmpty());
}

void StartFilesTest::goodFileOpensUnderItsFullName() {
    // Started from the folder of the layout, with its bare name, as a shell user would.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(VELTRANO_LAYOUTS));
    app::OpenStartFiles(*form_, dialogs_, {QStringLiteral("two.pla")});
    // The current folder belongs to the whole process, so it is put back before the checks, which
    // leave the test on a failure.
    QDir::setCurrent(previous);

    QVERIFY(dialogs_.boxes.empty());
    QCOMPARE(form_->ListO->count(), 1);
    QCOMPARE(form_->ListO->item(0)->text(), QStringLiteral("a.bmp"));
    QCOMPARE(form_->ListU->count(), 1);
    QCOMPARE(form_->Foot1->text(), QStringLiteral("Fußnote groß"));
    // The file was given by its bare name, yet the full path is what has to be remembered.
    QCOMPARE(form_->OpenDialog1.FileName, Good());
}

void StartFilesTest::badFileEndsInTheErrorBox_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // written to name when not empty
    QTest::addColumn<QString>("message");     // %1: the full path
    QTest::newRow("missing") << QStringLiteral("gone.pla") << QByteArray()
                             << QStringLiteral("Cannot open file %1.");
    QTest::newRow("folder") << QString() << QByteArray() << QStringLiteral("Cannot open file %1.");
    // The length of 12 is 4 bytes plus the 8 of "garbage!" and keeps the zeros. The g is no hex
    // digit, so it ends the last escape.
    QTest::newRow("damaged") << QStringLiteral("bad.pla")
                             << QByteArray("\x07\x00\x00\x00garbage!", 12)
                             << QStringLiteral("data error.");
}

void StartFilesTest::badFileEndsInTheErrorBox() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // An empty name stands for the temporary folder itself, which exists but is no file.
    const QString path = name.isEmpty() ? dir_->path() : dir_->filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    app::OpenStartFiles(*form_, dialogs_, {path});

    // Checked before boxes[0] is read: a failed comparison leaves the test, so the index is valid
    // below.
    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("error"));
    // The "damaged" text has no %1, so arg returns it unchanged and Qt only logs a warning.
    QCOMPARE(dialogs_.boxes[0].text, message.arg(path));
    QVERIFY(form_->PlatineO.empty() && form_->PlatineU.empty());
    QVERIFY(form_->OpenDialog1.FileName.isEmpty());
    QVERIFY(form_->isVisible() && form_->isEnabled());
}

void StartFilesTest::furtherFilesAreNamedInOneWarning_data() {
    QTest::addColumn<QStringList>("further");
    QTest::newRow("two files") << QStringList{QStringLiteral("second.pla")};
    QTest::newRow("three files") << QStringList{QStringLiteral("second.pla"),
                                                QStringLiteral("third.pla")};
}

void StartFilesTest::furtherFilesAreNamedInOneWarning() {
    QFETCH(QStringList, further);
    QStringList files = {Good()};
    for (const QString& name : further) {
        // These files are never created, so an attempt to open one could not succeed; only their
        // names are needed for the warning.
        files << dir_->filePath(name);
    }
    app::OpenStartFiles(*form_, dialogs_, files);

    QCOMPARE(form_->OpenDialog1.FileName, Good());
    QCOMPARE(form_->ListO->count(), 1);
    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("warning"));
    // mid(1) leaves out the opened file; with three files the warning ends in two lines, one full
    // path on each.
    QCOMPARE(dialogs_.boxes[0].text,
             QStringLiteral("Ein Fenster zeigt ein Layout; geöffnet wurde nur die erste Datei. "
                            "Nicht geöffnet:\n") +
                 files.mid(1).join(QLatin1Char('\n')));
}

VELTRANO_TEST_MAIN(StartFilesTest)
#include "StartFilesTest.moc"
