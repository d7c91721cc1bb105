/*
 * Checks the command that repeats the selected piece as a grid, through a TForm1 whose dialogs are
 * scripted. init() puts one piece on board 2 and selects it; Repeat() stores the dialog's answer
 * and then triggers the menu action. The tests look at the pieces, the list, the message boxes and
 * the undo history afterwards. The last test uses RepeatDialog directly, without the form.
 */
#include <QAction>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QSpinBox>
#include <QUndoStack>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/board/RepeatDialog.h"
#include "ui/document/LayoutDocument.h"

using namespace model;
using namespace ui;

class RepeatTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gridThatFitsIsPlacedInOneStep();
    void gridTooLargeOffersWhatFits_data();
    void gridTooLargeOffersWhatFits();
    void dialogGivesTheGapInCm();

private:
    void Repeat(RepeatGrid grid);

    // Must outlive form_, which is built on it, and so is declared first.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

void RepeatTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    // 2.54 cm x 1.27 cm at (1, 2) cm on board 2, selected there.
    form_->PlatineU = {testsupport::Piece(
        testsupport::MonoArt(254, 127, [](int x, int) { return x < 9; }), 1.0f, 2.0f, "k.bmp")};
    form_->PlatineU[0].Invert = true;
    form_->ListU->addItem(QStringLiteral("k.bmp"));
    form_->ListU->setCurrentRow(0);
    form_->ListUClick();
    // Comes last, so that the piece added by hand does not count as a change when a test asks
    // IsModified().
    form_->Document().Restart(QString());
}

void RepeatTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void RepeatTest::Repeat(RepeatGrid grid) {
    // The answer has to be in place before the trigger, because the action asks for the grid while
    // it runs.
    dialogs_.repeatAnswers = {grid};
    form_->findChild<QAction*>(QStringLiteral("Vervielfaeltigen1"))->trigger();
}

void RepeatTest::gridThatFitsIsPlacedInOneStep() {
    Repeat({3, 2, 0.5});
    QCOMPARE(form_->PlatineU.size(), std::size_t{6});
    QCOMPARE(form_->ListU->count(), 6);
    QCOMPARE(form_->ListU->item(5)->text(), QStringLiteral("k.bmp"));
    // Copies are stored row by row. Index 2 is the third column: 1 + 2 * (2.54 + 0.5) = 7.08 cm.
    // Index 5 ends the second row: 2 + 1.27 + 0.5 = 3.77 cm.
    QCOMPARE(form_->PlatineU[2].PosX, 7.08f);
    QCOMPARE(form_->PlatineU[5].PosY, 3.77f);
    QVERIFY(form_->PlatineU[5].Invert);
    // The same pointer: copies share the artwork instead of duplicating it.
    QCOMPARE(form_->PlatineU[5].Bitmap.get(), form_->PlatineU[0].Bitmap.get());
    QVERIFY(dialogs_.boxes.empty());
    QUndoStack& history = form_->Document().History();
    QCOMPARE(history.undoText(), QStringLiteral("Vervielfältigen"));
    // One undo removes all five copies and their list entries.
    history.undo();
    QCOMPARE(form_->PlatineU.size(), std::size_t{1});
    QCOMPARE(form_->ListU->count(), 1);
    // The next ask starts from the last answer.
    dialogs_.repeatAnswers = {std::nullopt};
    form_->findChild<QAction*>(QStringLiteral("Vervielfaeltigen1"))->trigger();
    QCOMPARE(dialogs_.repeatAsks.back(), (RepeatGrid{3, 2, 0.5}));
    QCOMPARE(form_->PlatineU.size(), std::size_t{1});
}

void RepeatTest::gridTooLargeOffersWhatFits_data() {
    QTest::addColumn<float>("posX");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("pieces");
    // From 1 cm five columns fit (14.5 cm), from 15 cm none beside the piece.
    QTest::newRow("taken") << 1.0f << true << QStringLiteral("question") << 5;
    QTest::newRow("declined") << 1.0f << false << QStringLiteral("question") << 1;
    QTest::newRow("no room") << 15.0f << true << QStringLiteral("warning") << 1;
}

void RepeatTest::gridTooLargeOffersWhatFits() {
    QFETCH(float, posX);
    QFETCH(bool, answer);
    QFETCH(QString, box);
    QFETCH(int, pieces);
    form_->PlatineU[0].PosX = posX;
    // In the "no room" row the box is a warning, so this yes must not place anything.
    dialogs_.questionAnswers = {answer};
    // Five columns take 5 * 2.54 + 4 * 0.2 = 13.5 cm and end at 14.5 cm; a sixth would end at
    // 17.24 cm, past the 16 cm board.
    Repeat({8, 1, 0.2});
    QCOMPARE(dialogs_.boxes.size(), std::size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, box);
    if (box == QStringLiteral("question")) {
        QVERIFY2(dialogs_.boxes[0].text.contains(QStringLiteral("5 × 1 Stück passen")),
                 qPrintable(dialogs_.boxes[0].text));
    }
    QCOMPARE(form_->PlatineU.size(), static_cast<std::size_t>(pieces));
    QCOMPARE(form_->Document().IsModified(), pieces > 1);
}

void RepeatTest::dialogGivesTheGapInCm() {
    RepeatDialog dialog({4, 3, 0.25});
    QCOMPARE(dialog.Columns->value(), 4);
    // The field shows millimetres while the grid holds centimetres: 0.25 cm appears as 2.5, and
    // 1.5 comes back as 0.15.
    QCOMPARE(dialog.Gap->value(), 2.5);
    // The spin box limits the value to its maximum, so 99 becomes 50 rows.
    dialog.Rows->setValue(99);
    dialog.Gap->setValue(1.5);
    QCOMPARE(dialog.Grid(), (RepeatGrid{4, 50, 0.15}));
}

VELTRANO_TEST_MAIN(RepeatTest)
#include "RepeatTest.moc"
