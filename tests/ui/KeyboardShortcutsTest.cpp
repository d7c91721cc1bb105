/*
 * Sends real key presses to the main form and checks what they reach: the menu keys through signal
 * spies on the form's actions, Insert and Delete through the number of pieces on each board. Each
 * data row gets a fresh form, whose dialogs are answered from a script, so a test must fill in the
 * answers before it presses the key. The keys are also pressed in the title field, to show that a
 * focused text field does not swallow a menu key and that the list keys leave the boards alone
 * there.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "raster/Bmp.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/crop/Cutting.h"

using namespace ui;

class KeyboardShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuKeysTriggerTheirCommands_data();
    void menuKeysTriggerTheirCommands();
    void insertAndDeleteServeTheFocusedList_data();
    void insertAndDeleteServeTheFocusedList();

private:
    void ShowActive();

    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

void KeyboardShortcutsTest::init() {
    // Assigning a new script into the same member drops answers and records left by the row
    // before, while the address handed to the application stays valid.
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
}

void KeyboardShortcutsTest::cleanup() {
    // The form is destroyed while the application still points at the script; only then is that
    // pointer cleared.
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void KeyboardShortcutsTest::ShowActive() {
    form_->show();
    // Shortcuts and focus need an active window, not just a visible one. A failure here returns
    // from this helper only, so the calling test still runs on.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void KeyboardShortcutsTest::menuKeysTriggerTheirCommands_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("item");
    QTest::newRow("Ctrl+N") << (Qt::CTRL | Qt::Key_N) << "Neu1";
    QTest::newRow("Ctrl+O") << (Qt::CTRL | Qt::Key_O) << "ffnen1";
    QTest::newRow("Ctrl+S") << (Qt::CTRL | Qt::Key_S) << "Speichern1";
    QTest::newRow("Ctrl+Shift+S") << (Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "Speichernunter1";
    QTest::newRow("Ctrl+P") << (Qt::CTRL | Qt::Key_P) << "Drucken1";
    QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << "Beenden1";
    QTest::newRow("Ctrl+E") << (Qt::CTRL | Qt::Key_E) << "Bogenexportieren1";
    // A bare Qt::Key would not match the column's type, which the other rows get by joining a
    // modifier and a key.
    QTest::newRow("F5") << QKeyCombination(Qt::Key_F5) << "Repaint";
}

// Each key reaches exactly its menu item, also while a text field has the focus.
void KeyboardShortcutsTest::menuKeysTriggerTheirCommands() {
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, item);
    ShowActive();
    QCOMPARE(QApplication::focusWidget(), form_->Title);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QStringList names;
    for (QAction* action : form_->findChildren<QAction*>()) {
        // Unnamed actions are skipped for both lists, so spies[i] and names[i] belong to the same
        // action.
        if (!action->objectName().isEmpty()) {
            names << action->objectName();
            spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
        }
    }
    QVERIFY(names.contains(item));

    QTest::keyClick(form_->Title, keys.key(), keys.keyboardModifiers());

    QStringList triggered;
    for (std::size_t i = 0; i < spies.size(); ++i) {
        if (!spies[i]->isEmpty()) {
            triggered << names[static_cast<qsizetype>(i)];
        }
    }
    // Comparing the whole list shows that the wanted item fired and that no other named one did.
    QCOMPARE(triggered, QStringList{item});
    QCOMPARE(form_->Title->text(), QString());
}

void KeyboardShortcutsTest::insertAndDeleteServeTheFocusedList_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("piecesO");  // board 1 starts with one piece, board 2 with two
    QTest::addColumn<int>("piecesU");
    // The counts are those after the key: Insert takes list 1 from 1 to 2, Delete takes list 2
    // from 2 to 1, and the title rows keep 1 and 2.
    QTest::newRow("Insert in board 1's list") << "ListO" << Qt::Key_Insert << 2 << 2;
    QTest::newRow("Insert in board 2's list") << "ListU" << Qt::Key_Insert << 1 << 3;
    QTest::newRow("Delete in board 1's list") << "ListO" << Qt::Key_Delete << 0 << 2;
    QTest::newRow("Delete in board 2's list") << "ListU" << Qt::Key_Delete << 1 << 1;
    QTest::newRow("Insert in the title") << "Title" << Qt::Key_Insert << 1 << 2;
    QTest::newRow("Delete in the title") << "Title" << Qt::Key_Delete << 1 << 2;
}

void KeyboardShortcutsTest::insertAndDeleteServeTheFocusedList() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(int, piecesO);
    QFETCH(int, piecesU);
    const auto piece = [] {
        return testsupport::Piece(testsupport::SolidArt(8, 8, raster::kBlack));
    };
    form_->PlatineO = {piece()};
    form_->ListO->addItem(QStringLiteral("a"));
    form_->PlatineU = {piece(), piece()};
    form_->ListU->addItems({QStringLiteral("b"), QStringLiteral("c")});
    form_->ListO->setCurrentRow(0);
    form_->ListU->setCurrentRow(1);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("bild.bmp"));
    raster::WriteMonoBmpFile(*testsupport::SolidArt(20, 10, raster::kBlack),
                             QFile::encodeName(picture).toStdString());
    // Both answers are set for every row, whichever key it presses. Without them the script would
    // cancel the file dialog and answer the question with no.
    dialogs_.fileAnswers = {picture};
    dialogs_.questionAnswers = {true};
    ShowActive();
    auto* target = form_->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // "+" shows the crop dialog, which is closed with "Fertig" once it is up.
    QTimer::singleShot(0, form_.get(), [] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            crop->Button1->click();
        }
    });

    QTest::keyClick(target, key);

    QCOMPARE(static_cast<int>(form_->PlatineO.size()), piecesO);
    QCOMPARE(static_cast<int>(form_->PlatineU.size()), piecesU);
    QCOMPARE(form_->ListO->count(), piecesO);
    QCOMPARE(form_->ListU->count(), piecesU);
}

VELTRANO_TEST_MAIN(KeyboardShortcutsTest)
#include "KeyboardShortcutsTest.moc"
