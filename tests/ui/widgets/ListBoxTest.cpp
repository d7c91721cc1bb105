#include <QtTest>

#include "ui/widgets/TListBox.h"

using namespace ui;

// A list of three lines, line `start` selected by the program; the user (or the program) acts
// once. How often the click handler ran and which line is selected afterwards.
class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void clickHandlerHearsTheUserOnly_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");  // "click N", "key Down" or "program N"
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("selected");
        QTest::newRow("click another line") << 0 << "click 2" << 1 << 2;
        QTest::newRow("click the selected line") << 1 << "click 1" << 1 << 1;
        QTest::newRow("key moves the selection") << 0 << "key Down" << 1 << 1;
        QTest::newRow("key at the last line") << 2 << "key Down" << 0 << 2;
        QTest::newRow("program selects") << 0 << "program 2" << 0 << 2;
    }

    void clickHandlerHearsTheUserOnly() {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, clicks);
        QFETCH(int, selected);
        TListBox list;
        list.addItems({"a.bmp", "b.bmp", "c.bmp"});
        list.setCurrentRow(start);
        int heard = 0;
        list.OnClick = [&] { ++heard; };
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QStringList words = action.split(' ');
        if (words[0] == "click") {
            const QRect line = list.visualItemRect(list.item(words[1].toInt()));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line.center());
        } else if (words[0] == "key") {
            QTest::keyClick(&list, Qt::Key_Down);
        } else {
            list.setCurrentRow(words[1].toInt());
        }
        QCOMPARE(heard, clicks);
        QCOMPARE(list.currentRow(), selected);
        QVERIFY(list.currentItem()->isSelected());
    }
};

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
