#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <functional>

#include "CropViews.h"
#include "TestMain.h"

using namespace ui;
using namespace cropviews;

namespace {

// Colours that carry their position, and never red.
std::unique_ptr<raster::Bitmap> Pattern(int width, int height) {
    auto picture = std::make_unique<raster::Bitmap>(width, height, raster::PixelFormat::Rgb32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture->SetPixel(
                x, y,
                raster::MakeColor(0, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)));
        }
    }
    return picture;
}

struct Box {
    int left, top, right, bottom;
};

Box CropOf(const TForm3& dialog) {
    return {dialog.CropL->value(), dialog.CropT->value(), dialog.CropR->value(),
            dialog.CropB->value()};
}

void SetCrop(TForm3& dialog, const Box& box) {
    dialog.CropL->setValue(box.left);
    dialog.CropT->setValue(box.top);
    dialog.CropR->setValue(box.right);
    dialog.CropB->setValue(box.bottom);
}

using ZoomAction = std::function<void(TForm3&, QPoint)>;

// One picture pixel per pixel, the view's top-left corner on picture (1200, 900), far enough
// from the edges that zooming out to 1/4 around any pointer needs no clamping.
void StartAtOneToOne(TForm3& dialog) {
    dialog.ZoomOne->click();
    dialog.ScrollX->setValue(1200);
    dialog.ScrollY->setValue(900);
}

}  // namespace

Q_DECLARE_METATYPE(ZoomAction)

class CropViewTest : public QObject {
    Q_OBJECT

private slots:
    void opensFittedWhenLarger_data();
    void opensFittedWhenLarger();
    void zoomKeepsThePointedPixel_data();
    void zoomKeepsThePointedPixel();
    void zoomStaysWithinItsLimits();
    void leftDragDrawsTheRectangle_data();
    void leftDragDrawsTheRectangle();
    void clickWithoutMovingKeepsTheCrop();
    void middleDragPans();
    void cropToContent_data();
    void cropToContent();
    void zoomedOutLineShowsGrey_data();
    void zoomedOutLineShowsGrey();
    void grownWindowGrowsTheView();
    void viewPictureNeverExceedsTheScreen();
};

void CropViewTest::opensFittedWhenLarger_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QList<int>>("lineColumns");
    QTest::addColumn<QList<int>>("lineRows");
    // Fitted, the whole picture is in sight: its four crop lines lie on its edges.
    QTest::newRow("wide page") << QSize(1600, 800) << "25 %" << QList<int>{0, 399}
                               << QList<int>{100, 299};
    QTest::newRow("tall page") << QSize(1000, 4000) << "10 %" << QList<int>{150, 249}
                               << QList<int>{0, 399};
    QTest::newRow("a little too wide")
        << QSize(401, 100) << "99,8 %" << QList<int>{0, 399} << QList<int>{150, 249};
    QTest::newRow("small stays 1:1")
        << QSize(300, 200) << "100 %" << QList<int>{50, 349} << QList<int>{100, 299};
}

void CropViewTest::opensFittedWhenLarger() {
    QFETCH(QSize, picture);
    auto dialog = Shown(Pattern(picture.width(), picture.height()));
    QTEST(dialog->ZoomText->text(), "zoom");
    QTEST(RedLines(View(*dialog), Qt::Vertical), "lineColumns");
    QTEST(RedLines(View(*dialog), Qt::Horizontal), "lineRows");

    // Zoomed in and back: "Einpassen" shows the whole picture again.
    QTest::keyClick(dialog.get(), Qt::Key_Plus);
    QTest::keyClick(dialog.get(), Qt::Key_Plus);
    QVERIFY(dialog->ZoomText->text() != QTest::currentDataTag());
    dialog->ZoomFit->click();
    if (picture.width() > 400 || picture.height() > 400) {
        QTEST(dialog->ZoomText->text(), "zoom");
        QTEST(RedLines(View(*dialog), Qt::Vertical), "lineColumns");
        QTEST(RedLines(View(*dialog), Qt::Horizontal), "lineRows");
    }
}

void CropViewTest::zoomKeepsThePointedPixel_data() {
    QTest::addColumn<ZoomAction>("action");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("zoomOuts");  // steps out from 1:1 before the action
    QTest::addColumn<QString>("zoom");
    const auto wheel = [](int angle) {
        return ZoomAction([angle](TForm3& d, QPoint at) { CtrlWheel(*d.PaintBox1, at, angle); });
    };
    const auto key = [](Qt::Key k) {
        return ZoomAction([k](TForm3& d, QPoint) { QTest::keyClick(&d, k); });
    };
    const QPoint centre(200, 200);
    QTest::newRow("Ctrl+wheel in") << wheel(120) << QPoint(123, 87) << 0 << "200 %";
    QTest::newRow("Ctrl+wheel in twice") << wheel(240) << QPoint(310, 45) << 0 << "400 %";
    QTest::newRow("Ctrl+wheel out") << wheel(-120) << QPoint(123, 87) << 0 << "50 %";
    QTest::newRow("Ctrl+wheel in, from 1/4") << wheel(120) << QPoint(77, 250) << 2 << "50 %";
    QTest::newRow("fine wheel adds up") << wheel(60) << QPoint(123, 87) << 0 << "100 %";
    QTest::newRow("+") << key(Qt::Key_Plus) << centre << 0 << "200 %";
    QTest::newRow("-") << key(Qt::Key_Minus) << centre << 1 << "25 %";
    QTest::newRow("1:1 from 1/4") << ZoomAction([](TForm3& d, QPoint) { d.ZoomOne->click(); })
                                  << centre << 2 << "100 %";
}

// The picture pixel under the pointer (the middle of the view for keys and buttons) is marked
// by crop lines on it; after the zoom those lines still run through the pointer.
void CropViewTest::zoomKeepsThePointedPixel() {
    QFETCH(ZoomAction, action);
    QFETCH(QPoint, pointer);
    QFETCH(int, zoomOuts);
    auto dialog = Shown(Pattern(3000, 2000));
    StartAtOneToOne(*dialog);
    for (int i = 0; i < zoomOuts; ++i) {
        CtrlWheel(*dialog->PaintBox1, pointer, -120);
    }
    // Which pixel the pointer is on: a rectangle drawn from it starts there.
    Drag(*dialog->PaintBox1, pointer, pointer + QPoint(30, 30));
    const Box pointed = CropOf(*dialog);
    SetCrop(*dialog, {pointed.left, pointed.top, pointed.left, pointed.top});

    action(*dialog, pointer);

    QTEST(dialog->ZoomText->text(), "zoom");
    const QImage view = View(*dialog);
    const QList<int> columns = RedLines(view, Qt::Vertical);
    const QList<int> rows = RedLines(view, Qt::Horizontal);
    QVERIFY2(!columns.isEmpty() && !rows.isEmpty(), "the pointed pixel went out of sight");
    QVERIFY2(columns.first() <= pointer.x() && pointer.x() <= columns.last(),
             qPrintable(QString("x %1 not in %2..%3")
                            .arg(pointer.x())
                            .arg(columns.first())
                            .arg(columns.last())));
    QVERIFY2(
        rows.first() <= pointer.y() && pointer.y() <= rows.last(),
        qPrintable(
            QString("y %1 not in %2..%3").arg(pointer.y()).arg(rows.first()).arg(rows.last())));
}

void CropViewTest::zoomStaysWithinItsLimits() {
    // Fitting a picture 100000 pixels wide would need less than 1/64.
    auto dialog = Shown(std::make_unique<raster::Bitmap>(100000, 10, raster::PixelFormat::Mono1));
    QCOMPARE(dialog->Zoom(), (ZoomScale{1, 64}));
    QCOMPARE(dialog->ScrollX->maximum(), 100000 / 64 - 400);
    QTest::keyClick(dialog.get(), Qt::Key_Minus);
    QCOMPARE(dialog->Zoom(), (ZoomScale{1, 64}));
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(dialog.get(), Qt::Key_Plus);
    }
    QCOMPARE(dialog->Zoom(), (ZoomScale{16, 1}));
    QCOMPARE(dialog->ZoomText->text(), QString("1.600 %"));
}

void CropViewTest::leftDragDrawsTheRectangle_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("zoomIns");  // steps in from the start, then scrolled to 0, 0
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<int>>("crop");

    // 1600 x 1200 fitted at 1/4 lies at view (0, 50); 300 x 200 at 1:1 at (50, 100).
    const QSize page(1600, 1200);
    QTest::newRow("fitted") << page << 0 << QPoint(40, 60) << QPoint(140, 160)
                            << QList<int>{160, 40, 563, 443};
    QTest::newRow("fitted, drawn backwards")
        << page << 0 << QPoint(140, 160) << QPoint(40, 60) << QList<int>{160, 40, 563, 443};
    QTest::newRow("beyond the picture")
        << page << 0 << QPoint(300, 200) << QPoint(500, 500) << QList<int>{1200, 600, 1599, 1199};
    QTest::newRow("above and left of it")
        << page << 0 << QPoint(100, 200) << QPoint(-20, -20) << QList<int>{0, 0, 403, 603};
    QTest::newRow("at 4x") << page << 4 << QPoint(10, 10) << QPoint(50, 30)
                           << QList<int>{2, 2, 12, 7};
    QTest::newRow("small at 1:1") << QSize(300, 200) << 0 << QPoint(60, 110) << QPoint(70, 150)
                                  << QList<int>{10, 10, 20, 50};
}

// The rectangle spans the picture pixels under the press and the release, whichever way it
// was drawn, limited to the picture.
void CropViewTest::leftDragDrawsTheRectangle() {
    QFETCH(QSize, picture);
    QFETCH(int, zoomIns);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<int>, crop);
    auto dialog = Shown(Pattern(picture.width(), picture.height()));
    for (int i = 0; i < zoomIns; ++i) {
        QTest::keyClick(dialog.get(), Qt::Key_Plus);
    }
    dialog->ScrollX->setValue(0);
    dialog->ScrollY->setValue(0);

    Drag(*dialog->PaintBox1, from, to);

    const Box box = CropOf(*dialog);
    QCOMPARE((QList<int>{box.left, box.top, box.right, box.bottom}), crop);
    QCOMPARE(dialog->SizePix->text(),
             QString("%1 x %2").arg(crop[2] - crop[0] + 1).arg(crop[3] - crop[1] + 1));
    QCOMPARE(dialog->DragEdge, DragEdge::None);
}

void CropViewTest::clickWithoutMovingKeepsTheCrop() {
    auto dialog = Shown(Pattern(1600, 1200));
    SetCrop(*dialog, {100, 200, 900, 1000});
    QTest::mouseClick(dialog->PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    const Box box = CropOf(*dialog);
    QCOMPARE((QList<int>{box.left, box.top, box.right, box.bottom}),
             (QList<int>{100, 200, 900, 1000}));
}

void CropViewTest::middleDragPans() {
    auto dialog = Shown(Pattern(3000, 2000));
    StartAtOneToOne(*dialog);
    Drag(*dialog->PaintBox1, QPoint(200, 200), QPoint(150, 120), Qt::MiddleButton);
    QCOMPARE(QPoint(dialog->ScrollX->value(), dialog->ScrollY->value()), QPoint(1250, 980));
    // Panning stops at the picture's edges.
    for (int i = 0; i < 4; ++i) {
        Drag(*dialog->PaintBox1, QPoint(10, 10), QPoint(390, 390), Qt::MiddleButton);
    }
    QCOMPARE(QPoint(dialog->ScrollX->value(), dialog->ScrollY->value()), QPoint(0, 0));
    for (int i = 0; i < 8; ++i) {
        Drag(*dialog->PaintBox1, QPoint(390, 390), QPoint(10, 10), Qt::MiddleButton);
    }
    QCOMPARE(QPoint(dialog->ScrollX->value(), dialog->ScrollY->value()), QPoint(2600, 1600));
}

void CropViewTest::cropToContent_data() {
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QList<int>>("crop");
    // Black at 300..499 x 200..349, a 60 % grey at 700..709 x 600..619; at 300 dpi across
    // 1 mm is 11 pixels, at 100 dpi down 3.
    QTest::newRow("only white is white") << 100 << QList<int>{289, 197, 720, 622};
    QTest::newRow("grey is white at 50 %") << 50 << QList<int>{289, 197, 510, 352};
    QTest::newRow("grey is black at 61 %") << 61 << QList<int>{289, 197, 720, 622};
}

void CropViewTest::cropToContent() {
    QFETCH(int, threshold);
    QFETCH(QList<int>, crop);
    auto picture =
        Drawn(1000, 800, [](int x, int y) { return x >= 300 && x <= 499 && y >= 200 && y <= 349; });
    for (int y = 600; y <= 619; ++y) {
        for (int x = 700; x <= 709; ++x) {
            picture->SetPixel(x, y, raster::MakeColor(153, 153, 153));
        }
    }
    auto dialog = Shown(std::move(picture), 11811, 3937);
    dialog->Threshold->setValue(threshold);
    dialog->ContentCrop->click();
    const Box box = CropOf(*dialog);
    QCOMPARE((QList<int>{box.left, box.top, box.right, box.bottom}), crop);
}

void CropViewTest::zoomedOutLineShowsGrey_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("colour") << int(raster::PixelFormat::Rgb32);
    QTest::newRow("grey") << int(raster::PixelFormat::Indexed8);
    QTest::newRow("1-bit") << int(raster::PixelFormat::Mono1);
}

// Fitted at 1/4, view column 200 shows picture columns 800..803. A one-pixel line in one of
// them makes that view column a quarter dark: grey, where dropping columns would show it
// black or not at all. Below the picture's end the same holds for a line across.
void CropViewTest::zoomedOutLineShowsGrey() {
    QFETCH(int, format);
    auto dialog = Shown(Drawn(
        1600, 1600, [](int x, int y) { return x == 801 || y == 1202; },
        static_cast<raster::PixelFormat>(format)));
    QCOMPARE(dialog->ZoomText->text(), QString("25 %"));
    const QImage view = View(*dialog);
    int checked = 0;
    for (int y = 10; y < 390; ++y) {
        if (y == 300) {
            continue;  // where the line across meets it
        }
        QCOMPARE(qGray(view.pixel(200, y)), 191);
        QCOMPARE(qGray(view.pixel(199, y)), 255);
        QCOMPARE(qGray(view.pixel(201, y)), 255);
        QCOMPARE(qGray(view.pixel(y, 300)), y == 200 ? 143 : 191);
        ++checked;
    }
    QCOMPARE(checked, 379);
}

// The view takes the new room of a grown window; the controls below it move down with it and
// the zoom follows a fitted view.
void CropViewTest::grownWindowGrowsTheView() {
    auto dialog = Shown(Pattern(2000, 2000));
    const QSize designed = dialog->size();
    QCOMPARE(dialog->minimumSize(), designed);
    const QRect fields = dialog->CropL->geometry();
    const QRect fertig = dialog->Button1->geometry();
    QCOMPARE(dialog->ZoomText->text(), QString("20 %"));

    dialog->resize(designed + QSize(200, 400));
    QCOMPARE(dialog->PaintBox1->geometry(), QRect(0, 0, 600, 800));
    QCOMPARE(dialog->ScrollX->geometry(), QRect(0, 801, 600, 16));
    QCOMPARE(dialog->ScrollY->geometry(), QRect(601, 0, 16, 800));
    QCOMPARE(dialog->CropL->geometry(), fields.translated(0, 400));
    QCOMPARE(dialog->Button1->geometry(), fertig.translated(0, 400));
    QCOMPARE(dialog->ZoomText->text(), QString("30 %"));
    QCOMPARE(RedLines(View(*dialog), Qt::Vertical), (QList<int>{0, 599}));

    dialog->resize(designed);
    QCOMPARE(dialog->CropL->geometry(), fields);
    QCOMPARE(dialog->PaintBox1->geometry(), QRect(0, 0, 400, 400));
}

// A window grown past the screen does not make the view's picture larger than the screen: the
// view draws the picture up to the screen's size and leaves the rest to the dialog's face.
void CropViewTest::viewPictureNeverExceedsTheScreen() {
    auto dialog = Shown(Pattern(6000, 6000));
    const QSize screen = dialog->screen()->size();
    dialog->resize(screen + QSize(600, 600));
    dialog->ZoomOne->click();
    QVERIFY(dialog->PaintBox1->width() > screen.width());
    const QImage view = View(*dialog);
    const QRgb face = dialog->palette().color(QPalette::Window).rgb();
    QVERIFY(view.pixel(screen.width() - 10, 10) != face);
    QCOMPARE(view.pixel(screen.width() + 10, 10), face);
    QCOMPARE(view.pixel(10, screen.height() + 10), face);
}

int main(int argc, char** argv) {
    // The zoom reads out in the user's locale; pin one with a decimal comma and grouping.
    qputenv("LC_ALL", "de_DE.UTF-8");
    Application app(argc, argv);
    TemporarySettings settings;
    CropViewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "CropViewTest.moc"
