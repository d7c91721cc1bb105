/*
 * Checks which folder each file dialog starts in, and that a folder, once chosen, is remembered
 * through QSettings. Each test drives a real TForm1 through its menu actions and buttons while
 * ScriptedDialogs answers in place of the user and records every request. The tests then read
 * those records back by filter text. The last test leaves the form out and opens Qt's own dialog
 * through QtDialogService.
 */
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "ui/QtDialogService.h"
#include "ui/Unit1.h"
#include "ui/board/PartCommands.h"

using namespace ui;

class RememberedFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstTimeTheDocumentsFolder_data();
    void firstTimeTheDocumentsFolder();
    void layoutAndPictureDialogsKeepTheirOwnFolders();
    void goneOrDamagedFoldersAreReplaced_data();
    void goneOrDamagedFoldersAreReplaced();
    void realDialogStartsWhereItIsTold_data();
    void realDialogStartsWhereItIsTold();

private:
    // Folder given to the last file dialog of the given kind ("open" or "save"), by filter.
    QString LastFolder(const QString& filter) const;
    QString MakeFolder(const QString& name) const;
    void Restart();

    QTemporaryDir home_;
    QString documents_;
    // Declared before form_, which is built with a reference to it, so that members are destroyed
    // in the right order: the form first.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

// The user's folders live in a home of the test's own.
void RememberedFoldersTest::initTestCase() {
    // Both variables must be set before the first form or QSettings object is made, or the tests
    // would read and clear the real user's settings.
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    documents_ = home_.filePath(QStringLiteral("Documents"));
}

void RememberedFoldersTest::init() {
    // Runs before every data row, so no row sees a folder remembered by an earlier one. The
    // documents folder is made again because one row deletes it.
    QSettings().clear();
    QDir().mkpath(documents_);
    // Assigning a fresh object empties the script and the records but keeps the address that is
    // handed out below.
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
}

void RememberedFoldersTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void RememberedFoldersTest::Restart() {
    // The old form has to go first. With the assignment alone, the new form would be built while
    // the old one still existed, which is no restart.
    form_.reset();
    form_ = std::make_unique<TForm1>(dialogs_);
}

QString RememberedFoldersTest::LastFolder(const QString& filter) const {
    // Searches from the newest request back, so an earlier dialog with the same filter doesn't
    // hide the latest. The text returned when nothing matches equals no folder path, so the
    // comparison in the test fails visibly.
    for (auto ask = dialogs_.fileAsks.rbegin(); ask != dialogs_.fileAsks.rend(); ++ask) {
        if (ask->settings.Filter == filter) {
            return ask->settings.Folder;
        }
    }
    return QStringLiteral("(not asked)");
}

QString RememberedFoldersTest::MakeFolder(const QString& name) const {
    const QString path = home_.filePath(name);
    // Creates missing parents too, as "Bilder/Scans" needs, and accepts a folder that is already
    // there.
    QDir().mkpath(path);
    return path;
}

const QString kLayouts = QStringLiteral("Platinenlayouts (*.pla)");

void RememberedFoldersTest::firstTimeTheDocumentsFolder_data() {
    QTest::addColumn<bool>("documentsExist");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder: home") << false;
}

void RememberedFoldersTest::firstTimeTheDocumentsFolder() {
    QFETCH(bool, documentsExist);
    if (!documentsExist) {
        // The form already exists by now, so the fallback to the home folder has to work for a
        // folder that vanishes while the program runs.
        QDir(documents_).removeRecursively();
    }
    const QString expected = documentsExist ? documents_ : home_.path();
    form_->ffnen1->trigger();
    QCOMPARE(LastFolder(kLayouts), expected);
    form_->Speichernunter1->trigger();
    // Open and save use the same filter, so LastFolder alone could be satisfied by the earlier
    // open request. This proves that the save dialog was really asked.
    QCOMPARE(dialogs_.fileAsks.back().kind, QStringLiteral("save"));
    QCOMPARE(LastFolder(kLayouts), expected);
    form_->AddO->click();
    QCOMPARE(LastFolder(ui::PartCommands::PictureFilter()), expected);
}

// Open and save share the layouts' folder; the picture dialog keeps its own; a cancelled dialog
// changes nothing, and all of it survives a restart.
void RememberedFoldersTest::layoutAndPictureDialogsKeepTheirOwnFolders() {
    const QString layouts = MakeFolder(QStringLiteral("Layouts"));
    const QString pictures = MakeFolder(QStringLiteral("Bilder/Scans"));

    dialogs_.fileAnswers = {layouts + QStringLiteral("/neu.pla")};
    form_->Speichernunter1->trigger();
    form_->Neu1->trigger();
    // An empty optional stands for a cancelled dialog.
    dialogs_.fileAnswers = {std::nullopt};
    form_->ffnen1->trigger();
    QCOMPARE(LastFolder(kLayouts), layouts);

    form_->AddU->click();
    QCOMPARE(LastFolder(ui::PartCommands::PictureFilter()), documents_);
    // The picture does not exist; its error box is beside the point, the folder is kept.
    dialogs_.fileAnswers = {pictures + QStringLiteral("/fehlt.bmp")};
    form_->AddU->click();
    // Drops the box about the missing picture, so that the check at the end sees only boxes shown
    // after it.
    dialogs_.boxes.clear();

    Restart();
    form_->ffnen1->trigger();
    QCOMPARE(LastFolder(kLayouts), layouts);
    // The picture was chosen through AddU, so asking through AddO also shows that both buttons
    // share one folder.
    form_->AddO->click();
    QCOMPARE(LastFolder(ui::PartCommands::PictureFilter()), pictures);
    QVERIFY(dialogs_.boxes.empty());
}

void RememberedFoldersTest::goneOrDamagedFoldersAreReplaced_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("folder removed") << QVariant(QStringLiteral("/gone"));
    QTest::newRow("relative name") << QVariant(QStringLiteral("Layouts"));
    // The path exists on Unix, so testing for existence alone would wrongly accept it.
    QTest::newRow("a file, not a folder") << QVariant(QStringLiteral("/etc/passwd"));
    QTest::newRow("a list") << QVariant(QStringList{QStringLiteral("/"), QStringLiteral("/tmp")});
}

void RememberedFoldersTest::goneOrDamagedFoldersAreReplaced() {
    QFETCH(QVariant, stored);
    QSettings().setValue(QStringLiteral("Folders/Layouts"), stored);
    QSettings().setValue(QStringLiteral("Folders/Pictures"), stored);
    form_->ffnen1->trigger();
    QCOMPARE(LastFolder(kLayouts), documents_);
    form_->AddO->click();
    QCOMPARE(LastFolder(ui::PartCommands::PictureFilter()), documents_);

    // The next choice replaces the damaged value.
    const QString layouts = MakeFolder(QStringLiteral("Layouts"));
    dialogs_.fileAnswers = {layouts + QStringLiteral("/neu.pla")};
    form_->Speichernunter1->trigger();
    // The folder is stored without the file name: choosing ".../Layouts/neu.pla" leaves
    // ".../Layouts".
    QCOMPARE(QSettings().value(QStringLiteral("Folders/Layouts")).toString(), layouts);
}

// Qt's own file dialog starts in the folder it is given, unless the name it offers brings an
// existing folder of its own.
void RememberedFoldersTest::realDialogStartsWhereItIsTold_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("startFolder");
    QTest::addColumn<QString>("offeredName");
    QTest::newRow("no name") << QString() << "Layouts" << QString();
    QTest::newRow("name in an existing folder") << "Bilder/alt.pla"
                                                << "Bilder"
                                                << "alt.pla";
    QTest::newRow("name in a folder that has gone") << "/weg/alt.pla"
                                                    << "Layouts"
                                                    << "alt.pla";
}

void RememberedFoldersTest::realDialogStartsWhereItIsTold() {
    QFETCH(QString, fileName);
    QFETCH(QString, startFolder);
    QFETCH(QString, offeredName);
    MakeFolder(QStringLiteral("Layouts"));
    MakeFolder(QStringLiteral("Bilder"));
    // A relative name is placed under the test's home; an empty or absolute one passes unchanged.
    // "Bilder/alt.pla" thus names a file in an existing folder, which must win over the Layouts
    // folder given as well, whereas "/weg/alt.pla" must fall back to Layouts and keep only
    // "alt.pla".
    FileDialogSettings settings{QStringLiteral("Layout öffnen ..."),
                                kLayouts,
                                QStringLiteral("pla"),
                                fileName.startsWith(QLatin1Char('/')) || fileName.isEmpty()
                                    ? fileName
                                    : home_.filePath(fileName),
                                home_.filePath(QStringLiteral("Layouts")),
                                QString()};
    QString shownFolder;
    QString shownName;
    // Must be queued before ExecuteOpen, which blocks until the dialog closes. The timer fires
    // inside the dialog's own event loop, notes what is shown and rejects the dialog so that the
    // call returns. The captured locals outlive that call.
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownFolder = dialog->directory().absolutePath();
            const QStringList selected = dialog->selectedFiles();
            shownName = selected.isEmpty() ? QString() : QFileInfo(selected[0]).fileName();
            dialog->reject();
        }
    });
    QtDialogService service;
    QVERIFY(!service.ExecuteOpen(nullptr, settings));
    QCOMPARE(shownFolder, home_.filePath(startFolder));
    // An empty offeredName means that the row makes no claim about the name shown.
    if (!offeredName.isEmpty()) {
        QCOMPARE(shownName, offeredName);
    }
}

VELTRANO_TEST_MAIN(RememberedFoldersTest)
#include "RememberedFoldersTest.moc"
