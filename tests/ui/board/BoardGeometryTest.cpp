#include <QtTest>

#include "TestMain.h"
#include "model/ProgressSink.h"
#include "render/DrawPlatine.h"
#include "support/Pieces.h"
#include "ui/board/BoardGeometry.h"

using namespace ui;

namespace {

// A solid black piece at (x, y) cm, w x h pixels at 254 dpi, turned and mirrored as asked.
model::TPart BlackPiece(float x, float y, int w, int h, float scaleX, float scaleY, bool turn) {
    model::TPart part = testsupport::Piece(testsupport::SolidArt(w, h, raster::kBlack), x, y);
    part.ScaleX = scaleX;
    part.ScaleY = scaleY;
    part.Rotate90 = turn;
    return part;
}

}  // namespace

Q_DECLARE_METATYPE(model::TPart)

class BoardGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void clickAreaIsWhereThePieceIsDrawn_data();
    void clickAreaIsWhereThePieceIsDrawn();
};

void BoardGeometryTest::clickAreaIsWhereThePieceIsDrawn_data() {
    QTest::addColumn<QRect>("place");
    QTest::addColumn<model::TPart>("part");
    QTest::newRow("plain") << QRect(7, 11, 320, 200) << BlackPiece(1.3f, 2.2f, 80, 50, 1, 1, false);
    QTest::newRow("scaled by fractions")
        << QRect(0, 0, 333, 208) << BlackPiece(2.05f, 1.95f, 610, 370, 1.37f, 0.71f, false);
    QTest::newRow("mirrored both ways")
        << QRect(3, 5, 480, 300) << BlackPiece(9.5f, 7.5f, 90, 40, -1.5f, -2.0f, false);
    QTest::newRow("turned") << QRect(0, 0, 250, 156)
                            << BlackPiece(4.0f, 3.0f, 330, 410, 1, 1, true);
}

// A press picks a piece exactly on the pixels its artwork is drawn on: none beside them, on any
// edge, at any scale, mirrored or turned.
void BoardGeometryTest::clickAreaIsWhereThePieceIsDrawn() {
    QFETCH(QRect, place);
    QFETCH(model::TPart, part);
    const model::TPlatine board = {part};
    raster::Bitmap drawn(place.width(), place.height(), raster::PixelFormat::Mono1);
    model::NullProgress progress;
    render::DrawPlatine(drawn, board, false, false, progress);
    int inside = 0;
    // The frame of the board's edge is no part of the piece; the piece lies clear of it.
    for (int y = 2; y < place.height() - 2; ++y) {
        for (int x = 2; x < place.width() - 2; ++x) {
            const bool black = drawn.Pixel(x, y) == raster::kBlack;
            const bool picked = PieceAt(board, place, place.topLeft() + QPoint(x, y)) == 0;
            inside += picked ? 1 : 0;
            if (black != picked) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): drawn %3, picked %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(black)
                                     .arg(picked)));
            }
        }
    }
    QVERIFY(inside > 100);
}

VELTRANO_TEST_MAIN(BoardGeometryTest)
#include "BoardGeometryTest.moc"
