#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "GridFixture.h"

class PropertyListBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void firstSelectionWaitsForTheWindow();
    void movesTheCurrentRow_data();
    void movesTheCurrentRow();
};

void PropertyListBoxTest::firstSelectionWaitsForTheWindow() {
    GridFixture f;
    f.AddMainWindowRows();
    QCOMPARE(f.grid->ItemIndex(), 0);
    QVERIFY(f.grid->Editor() == nullptr);
    QVERIFY(f.Show());
    QCOMPARE(f.grid->ItemIndex(), 2);
    QVERIFY(f.Edit() != nullptr);
    QVERIFY(f.Edit()->hasFocus());
    QCOMPARE(f.grid->Editor()->Items(), QStringList({"False", "True"}));
}

// How the current row moves, with the main window's rows (0, 1, 8 and 9 disabled) unless a mask
// is given. Action: "down", "up" or "press" on row arg.
void PropertyListBoxTest::movesTheCurrentRow_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("expected");
    const QString main = "--++++++--++";
    QTest::newRow("down skips disabled rows") << main << 7 << "down" << 0 << 10;
    QTest::newRow("up past the first enabled row") << main << 2 << "up" << 0 << -1;
    QTest::newRow("down on the last row") << main << 11 << "down" << 0 << 11;
    QTest::newRow("up on row 0") << "+++" << 0 << "up" << 0 << 0;
    QTest::newRow("press a disabled row below") << main << 5 << "press" << 8 << 10;
    QTest::newRow("press a disabled row above") << main << 11 << "press" << 9 << 7;
    QTest::newRow("press row 0 above") << main << 5 << "press" << 0 << -1;
    QTest::newRow("press an enabled row") << main << 3 << "press" << 6 << 6;
}

void PropertyListBoxTest::movesTheCurrentRow() {
    QFETCH(QString, mask);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, arg);
    QFETCH(int, expected);
    GridFixture f;
    f.AddRows(mask);
    QVERIFY(f.Show());
    f.grid->SetItemIndex(start);
    QCOMPARE(f.grid->ItemIndex(), start);
    if (action == "press") {
        f.PressRow(arg);
    } else {
        QTest::keyClick(f.Edit(), action == "up" ? Qt::Key_Up : Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    QCOMPARE(f.grid->ItemIndex(), expected);
    QCOMPARE(f.grid->Editor() != nullptr, expected >= 0);
    if (expected >= 0) {
        // The editor sits over the value cell of the current row and has the focus.
        const int rowHeight = f.grid->RowHeight();
        const QRect expectedRect(
            f.grid->NameColWidth() + 2, expected * rowHeight - f.grid->verticalScrollBar()->value(),
            f.grid->viewport()->width() - f.grid->NameColWidth() - 2, rowHeight);
        QCOMPARE(f.grid->Editor()->geometry(), expectedRect);
        QVERIFY(f.Edit()->hasFocus());
    }
    QVERIFY(f.changedRows.isEmpty());
}

QTEST_MAIN(PropertyListBoxTest)
#include "PropertyListBoxTest.moc"
