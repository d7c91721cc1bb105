/*
 * Builds a bare main window with only the help menu and triggers the menu's first item twice, then
 * checks that one visible guide dialog stands beside the window and wholly on the screen. The data
 * function gives the window's offset and the side the guide must take.
 */
#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "TestMain.h"
#include "ui/HelpMenu.h"

using namespace ui;

class HelpMenuTest : public QObject {
    Q_OBJECT
private slots:
    void guideOpensOnceBesideTheWindow_data();
    void guideOpensOnceBesideTheWindow();
};

void HelpMenuTest::guideOpensOnceBesideTheWindow_data() {
    QTest::addColumn<int>("windowLeft");
    QTest::addColumn<bool>("right");
    // The window is 200 pixels wide. On an area of 800 pixels, offset 20 leaves 580 free on its
    // right, while offset 560 leaves only 40 there and 560 on its left.
    QTest::newRow("room on the right") << 20 << true;
    QTest::newRow("room only on the left") << 560 << false;
}

// F1 opens the guide next to the window, so that the boards stay in sight, and F1 again
// brings that guide forward instead of opening a second one over it.
void HelpMenuTest::guideOpensOnceBesideTheWindow() {
    QFETCH(int, windowLeft);
    QFETCH(bool, right);
    QMainWindow window;
    const QRect room = window.screen()->availableGeometry();
    QVERIFY2(room.width() >= 800, "the test screen is narrower than it assumes");
    window.setGeometry(room.left() + windowLeft, room.top() + 40, 200, 200);
    QMenu* help = HelpMenu::Add(*window.menuBar(), window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* guideItem = help->actions().at(0);
    QCOMPARE(guideItem->shortcut(), QKeySequence(Qt::Key_F1));
    guideItem->trigger();
    guideItem->trigger();
    // The search goes by object name among the window's children, so the guide must be owned by
    // the window; a second one would make the count 2.
    const QList<QDialog*> guides = window.findChildren<QDialog*>(QStringLiteral("Kurzanleitung"));
    QCOMPARE(guides.size(), 1);
    QVERIFY(guides[0]->isVisible());
    const QRect frame = window.frameGeometry();
    const QRect guide = guides[0]->frameGeometry();
    if (right) {
        QVERIFY2(guide.left() > frame.right(), qPrintable(QString::number(guide.left())));
    } else {
        QVERIFY2(guide.right() < frame.left(), qPrintable(QString::number(guide.right())));
    }
    QVERIFY(room.contains(guide));
}

VELTRANO_TEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
