#include <QTest>

#include "TestMain.h"
#include "model/ProgressSink.h"
#include "render/DrawPlatine.h"
#include "support/Pieces.h"
#include "ui/board/ShowPlatine.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

// On a screen of pixel ratio 2 a board view draws the board with twice the pixels each way:
// exactly the drawing of the board at twice the view's board size, not a picture scaled up.
class ShowPlatineHiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void boardIsDrawnAtTheScreensPixels();
};

void ShowPlatineHiDpiTest::boardIsDrawnAtTheScreensPixels() {
    TPlatine board;
    // Thin diagonal artwork, where a scaled-up picture would show stairs of two pixels.
    board.push_back(testsupport::Piece(
        testsupport::MonoArt(301, 211, [](int x, int y) { return (x + 2 * y) % 7 == 0; }), 1.25f,
        0.5f, "fein.bmp"));
    board.back().ResolutionX = 2000;
    board.back().ResolutionY = 2000;
    for (bool fast : {false, true}) {
        TPaintBox box;
        box.resize(351, 212);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.PixelRatio(), 2.0);
        NullProgress progress;
        ShowPlatine(box, board, fast, progress);

        const QImage& canvas = box.Canvas();
        QCOMPARE(canvas.size(), QSize(702, 424));
        QCOMPARE(canvas.devicePixelRatio(), 2.0);
        // 351 x 212 fits a 336 x 210 board at (7, 1): 672 x 420 screen pixels at (14, 2).
        raster::Bitmap expected(672, 420);
        render::DrawPlatine(expected, board, fast, false, progress);
        const QImage drawn(expected.Bits(), expected.Width(), expected.Height(),
                           static_cast<qsizetype>(expected.Stride()), QImage::Format_RGB32);
        QImage shown = canvas.copy(14, 2, 672, 420);
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown, drawn);
        // Around the board the view keeps the button face.
        QCOMPARE(canvas.pixel(13, 200), box.ButtonFace().rgb());
        QCOMPARE(canvas.pixel(686, 200), box.ButtonFace().rgb());
    }
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    Application app(argc, argv);
    TemporarySettings settings;
    ShowPlatineHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShowPlatineHiDpiTest.moc"
