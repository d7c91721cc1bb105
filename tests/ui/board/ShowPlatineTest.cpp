/*
 * Checks where a board lies in its view and what surrounds it. FitBoard() is tested on plain
 * sizes; ShowPlatine() then draws an empty board into a TPaintBox, and single pixels of the canvas
 * are probed. Both use the 351 x 212 view, so the rectangle from the first table explains the
 * pixel positions in the second test.
 */
#include "TestMain.h"
#include "model/ProgressSink.h"
#include "ui/board/ShowPlatine.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

class ShowPlatineTest : public QObject {
    Q_OBJECT
private slots:
    void boardFitsAtWholeMultiplesOfItsShape_data();
    void boardFitsAtWholeMultiplesOfItsShape();
    void viewDrawsTheBoardOnTheButtonFace_data();
    void viewDrawsTheBoardOnTheButtonFace();
};

void ShowPlatineTest::boardFitsAtWholeMultiplesOfItsShape_data() {
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QRect>("board");
    // The board is 8k x 5k pixels with the largest whole k that fits. For 351 x 212, k is the
    // smaller of 43 and 42, which gives 336 x 210; the rest is halved, giving the corner (7, 1).
    // With a height of 4, k is 0 and the board is empty.
    QTest::newRow("height limits") << QSize(351, 212) << QRect(7, 1, 336, 210);
    QTest::newRow("width limits") << QSize(400, 400) << QRect(0, 75, 400, 250);
    QTest::newRow("exactly 8:5") << QSize(400, 250) << QRect(0, 0, 400, 250);
    QTest::newRow("zero width") << QSize(0, 100) << QRect();
    QTest::newRow("lower than 5") << QSize(300, 4) << QRect();
}

void ShowPlatineTest::boardFitsAtWholeMultiplesOfItsShape() {
    QFETCH(QSize, view);
    QFETCH(QRect, board);
    const QRect fitted = FitBoard(view.width(), view.height());
    // Empty rectangles can differ in their corners, so for them only the emptiness counts.
    QCOMPARE(fitted.isEmpty(), board.isEmpty());
    if (!board.isEmpty()) {
        QCOMPARE(fitted, board);
    }
}

void ShowPlatineTest::viewDrawsTheBoardOnTheButtonFace_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QColor>("board");
    QTest::newRow("normal") << 0 << QColor(Qt::white);
    QTest::newRow("black") << 1 << QColor(Qt::black);
    QTest::newRow("any other tag is normal") << 2 << QColor(Qt::white);
}

void ShowPlatineTest::viewDrawsTheBoardOnTheButtonFace() {
    QFETCH(int, tag);
    QFETCH(QColor, board);
    TPaintBox box;
    box.resize(351, 212);
    box.Tag = tag;
    NullProgress progress;
    ShowPlatine(box, TPlatine{}, true, progress);

    const QImage& canvas = box.Canvas();
    QCOMPARE(canvas.size(), QSize(351, 212));
    // The mask drops the alpha byte, leaving only the colour to compare.
    const QRgb face = box.ButtonFace().rgb() & 0xFFFFFF;
    // The strips beside and above the board keep the button face; the board starts at (7, 1).
    QCOMPARE(canvas.pixel(6, 100) & 0xFFFFFF, face);
    QCOMPARE(canvas.pixel(100, 0) & 0xFFFFFF, face);
    QCOMPARE(canvas.pixel(344, 100) & 0xFFFFFF, face);
    // The board spans 7 to 342 across and 1 to 210 down, so these are its first and last pixels.
    QVERIFY((canvas.pixel(7, 1) & 0xFFFFFF) != face);
    QVERIFY((canvas.pixel(342, 210) & 0xFFFFFF) != face);
    QCOMPARE(canvas.pixel(175, 106) & 0xFFFFFF, board.rgb() & 0xFFFFFF);
}

VELTRANO_TEST_MAIN(ShowPlatineTest)
#include "ShowPlatineTest.moc"
