/*
 * Tests the menu of recently used layouts: which files enter the list, their order, the limit of
 * eight, and how the list lives on in the settings. Layout files are written directly to a
 * temporary folder, then opened or saved through the form, and the visible menu entries are
 * compared with the expected paths. Building the form again stands in for a program restart,
 * because a new form takes its list from QSettings. The settings are therefore emptied before each
 * test builds its first form.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "io/LayoutFile.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/files/RecentLayoutsMenu.h"

using namespace ui;

namespace {

// The paths the menu offers, in its order.
QStringList Offered(const RecentLayoutsMenu& menu) {
    // Entries without a layout are hidden, so only visible ones count. The path is read from the
    // action's data because the text carries a number and doubled ampersands.
    QStringList paths;
    for (const QAction* entry : menu.Entries) {
        if (entry->isVisible()) {
            paths << entry->data().toString();
        }
    }
    return paths;
}

}  // namespace

class RecentLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openedAndSavedLayoutsComeFirstUpToEight();
    void listSurvivesARestartAndClearingEmptiesIt();
    void chosenEntryOpensItsLayout();
    void chosenMissingLayoutIsRemovedWithANote();
    void failedOpenIsNotListed();
    void damagedSettingsAreIgnored_data();
    void damagedSettingsAreIgnored();
    void entriesAreNumberedAndShowTheirPath();

private:
    // A layout file named name whose title is the name, so that opening it shows which it was.
    QString WriteLayout(const QString& name);
    void Restart();

    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void RecentLayoutsTest::init() {
    // Must come before the form is built, as the form reads the stored list then. Entries from an
    // earlier test would otherwise appear in the menu.
    QSettings().clear();
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    dir_ = std::make_unique<QTemporaryDir>();
    form_ = std::make_unique<TForm1>(dialogs_);
}

void RecentLayoutsTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

QString RecentLayoutsTest::WriteLayout(const QString& name) {
    // Writes through the file module and not the form, so making a file does not put it on the
    // list. Its single piece lets a test recognise the loaded board by its size.
    io::Layout layout;
    layout.PlatineO.push_back(testsupport::Piece(testsupport::SolidArt(8, 8, raster::kBlack)));
    layout.Title = name.toStdString();
    const QString path = dir_->filePath(name);
    model::NullProgress progress;
    io::SaveLayout(QFile::encodeName(path).toStdString(), layout, progress);
    return path;
}

void RecentLayoutsTest::Restart() {
    // The old form is destroyed first. Assigning the new one directly would build it while the old
    // one still exists, unlike a real restart.
    form_.reset();
    form_ = std::make_unique<TForm1>(dialogs_);
}

void RecentLayoutsTest::openedAndSavedLayoutsComeFirstUpToEight() {
    QVERIFY(!form_->Recent->Menu->menuAction()->isEnabled());
    QStringList paths;
    // Nine files against a limit of eight: paths[0], the oldest, must be the one to go.
    for (int i = 1; i <= 9; ++i) {
        paths << WriteLayout(QStringLiteral("l%1.pla").arg(i));
        form_->OpenLayoutFile(paths.back());
    }
    QVERIFY(dialogs_.boxes.empty());
    QVERIFY(form_->Recent->Menu->menuAction()->isEnabled());
    // Newest first; the first of nine has dropped off.
    QCOMPARE(Offered(*form_->Recent), (QStringList{paths[8], paths[7], paths[6], paths[5], paths[4],
                                                   paths[3], paths[2], paths[1]}));

    // Opening a listed layout again moves it to the front instead of listing it twice.
    form_->OpenLayoutFile(paths[3]);
    // The order 8, 7, 6, 5, 4, 3, 2, 1 becomes 3, 8, 7, 6, 5, 4, 2, 1, so nothing drops off and
    // the size stays eight.
    QCOMPARE(Offered(*form_->Recent).mid(0, 3), (QStringList{paths[3], paths[8], paths[7]}));
    QCOMPARE(Offered(*form_->Recent).size(), 8);

    // Saving under a new name lists that name; saving the current file again keeps the order.
    const QString saved = dir_->filePath(QStringLiteral("neu.pla"));
    // Saving puts the new name in front of paths[3], and opening paths[8] then moves that one to
    // the front. The plain save that follows must leave this order alone.
    dialogs_.fileAnswers = {saved};
    form_->Speichernunter1->trigger();
    form_->OpenLayoutFile(paths[8]);
    form_->Speichern1->trigger();
    QCOMPARE(Offered(*form_->Recent).mid(0, 3), (QStringList{paths[8], saved, paths[3]}));
    QVERIFY(dialogs_.boxes.empty());
}

void RecentLayoutsTest::listSurvivesARestartAndClearingEmptiesIt() {
    const QString first = WriteLayout(QStringLiteral("erst.pla"));
    const QString second = WriteLayout(QStringLiteral("zweit.pla"));
    form_->OpenLayoutFile(first);
    form_->OpenLayoutFile(second);

    Restart();
    QCOMPARE(Offered(*form_->Recent), (QStringList{second, first}));

    form_->Recent->ListeLeeren->trigger();
    QVERIFY(Offered(*form_->Recent).isEmpty());
    QVERIFY(!form_->Recent->Menu->menuAction()->isEnabled());
    // A second restart shows that clearing also reached the settings and not just the menu on
    // screen.
    Restart();
    QVERIFY(Offered(*form_->Recent).isEmpty());
}

void RecentLayoutsTest::chosenEntryOpensItsLayout() {
    const QString first = WriteLayout(QStringLiteral("erst.pla"));
    const QString second = WriteLayout(QStringLiteral("zweit.pla"));
    form_->OpenLayoutFile(first);
    form_->OpenLayoutFile(second);
    // Board and title are emptied first, so the title and piece found later can only come from the
    // chosen file.
    form_->Neu1->trigger();
    form_->Title->clear();

    // The newest entry comes first, so index 1 is the layout that was opened first.
    form_->Recent->Entries[1]->trigger();
    QVERIFY(dialogs_.boxes.empty());
    // A chosen entry already names its file, so no file dialog may appear.
    QVERIFY(dialogs_.fileAsks.empty());
    QCOMPARE(form_->Title->text(), QStringLiteral("erst.pla"));
    QCOMPARE(form_->PlatineO.size(), size_t{1});
    QCOMPARE(form_->OpenDialog1.FileName, first);
    QCOMPARE(Offered(*form_->Recent), (QStringList{first, second}));
}

void RecentLayoutsTest::chosenMissingLayoutIsRemovedWithANote() {
    const QString kept = WriteLayout(QStringLiteral("bleibt.pla"));
    const QString gone = WriteLayout(QStringLiteral("weg.pla"));
    form_->OpenLayoutFile(kept);
    form_->OpenLayoutFile(gone);
    form_->Neu1->trigger();
    // Serves as a marker: if the failed choice touched the present layout, this text would be
    // gone.
    form_->Title->setText(QStringLiteral("unverändert"));
    QVERIFY(QFile::remove(gone));

    form_->Recent->Entries[0]->trigger();
    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(dialogs_.boxes[0].caption, QStringLiteral("Zuletzt geöffnet"));
    QVERIFY2(dialogs_.boxes[0].text.contains(gone), qPrintable(dialogs_.boxes[0].text));
    QCOMPARE(form_->Title->text(), QStringLiteral("unverändert"));
    QVERIFY(form_->PlatineO.empty());
    QCOMPARE(Offered(*form_->Recent), QStringList{kept});
    // The missing file must also be gone from the stored list, or it would come back at the next
    // start.
    Restart();
    QCOMPARE(Offered(*form_->Recent), QStringList{kept});
}

// A file that does not open is not listed; the error box says what is wrong with it.
void RecentLayoutsTest::failedOpenIsNotListed() {
    const QString good = WriteLayout(QStringLiteral("gut.pla"));
    form_->OpenLayoutFile(good);
    const QString damaged = dir_->filePath(QStringLiteral("kaputt.pla"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes; as a plain C string it would end
    // after the first byte. Four bytes and the eight of "garbage!" make 12.
    file.write(QByteArray("\x07\x00\x00\x00garbage!", 12));
    file.close();

    dialogs_.fileAnswers = {damaged};
    form_->ffnen1->trigger();
    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    // Only the failing file is kept out; the entry that was there before stays.
    QCOMPARE(Offered(*form_->Recent), QStringList{good});
}

void RecentLayoutsTest::damagedSettingsAreIgnored_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("a number") << QVariant(42) << QStringList();
    // A relative name is not offered, whether it is stored alone or within a list.
    QTest::newRow("one relative name") << QVariant(QStringLiteral("nonsense")) << QStringList();
    // The empty and the relative entry are dropped. "/x/./a.pla" tidies to "/x/a.pla" and is then
    // a repeat, while "/y//b.pla" becomes "/y/b.pla". The paths are offered although the test
    // creates no such files, so reading the list does not depend on their existence.
    QTest::newRow("empty, relative, repeated and untidy entries")
        << QVariant(QStringList{QString(), QStringLiteral("a.pla"), QStringLiteral("/x/a.pla"),
                                QStringLiteral("/x/./a.pla"), QStringLiteral("/y//b.pla")})
        << QStringList{QStringLiteral("/x/a.pla"), QStringLiteral("/y/b.pla")};
    QStringList ten;
    for (int i = 0; i < 10; ++i) {
        ten << QStringLiteral("/l/%1.pla").arg(i);
    }
    QTest::newRow("more than eight") << QVariant(ten) << ten.mid(0, 8);
}

void RecentLayoutsTest::damagedSettingsAreIgnored() {
    QFETCH(QVariant, stored);
    QFETCH(QStringList, offered);
    // The value is stored before the restart because the list is read when the form is built.
    QSettings().setValue(QStringLiteral("RecentLayouts"), stored);
    Restart();
    QCOMPARE(Offered(*form_->Recent), offered);

    // The next change writes a clean list in place of the damaged one.
    const QString path = WriteLayout(QStringLiteral("neu.pla"));
    form_->OpenLayoutFile(path);
    // The opened file goes in front and the result is cut to eight again. In the row with ten
    // stored paths, that leaves the new file and the first seven.
    QCOMPARE(QSettings().value(QStringLiteral("RecentLayouts")).toStringList(),
             (QStringList{path} + offered).mid(0, 8));
}

void RecentLayoutsTest::entriesAreNumberedAndShowTheirPath() {
    const QString plain = WriteLayout(QStringLiteral("platine.pla"));
    const QString ampersand = WriteLayout(QStringLiteral("A&B.pla"));
    form_->OpenLayoutFile(plain);
    form_->OpenLayoutFile(ampersand);
    const QString folder = QDir::toNativeSeparators(dir_->path());
    // The "&1" makes the digit a mnemonic, and the ampersand in the file name is doubled so that
    // the menu shows it as a character. The tool tip takes the path as it is.
    QCOMPARE(form_->Recent->Entries[0]->text(), QStringLiteral("&1 %1/A&&B.pla").arg(folder));
    QCOMPARE(form_->Recent->Entries[1]->text(), QStringLiteral("&2 %1/platine.pla").arg(folder));
    QCOMPARE(form_->Recent->Entries[1]->toolTip(), QDir::toNativeSeparators(plain));

    // The menu sits in "&Datei" right after "Speichern &unter ...".
    const QList<QAction*> items = form_->menuBar()->actions().constFirst()->menu()->actions();
    const qsizetype at = items.indexOf(form_->Speichernunter1);
    // indexOf() gives -1 for a missing action, and at + 1 would then point at the first menu item.
    QVERIFY(at >= 0);
    // value() returns a null pointer past the end of the list, so a missing menu fails the
    // comparison instead of reading out of range.
    QCOMPARE(items.value(at + 1), form_->Recent->Menu->menuAction());
    QCOMPARE(form_->Recent->Menu->title(), QStringLiteral("Zuletzt geöffnet"));
    QCOMPARE(form_->Recent->ListeLeeren->text(), QStringLiteral("Liste leeren"));
}

VELTRANO_TEST_MAIN(RecentLayoutsTest)
#include "RecentLayoutsTest.moc"
