/*
 * Checks the crop dialog TForm3 from the outside: how it shows a picture in its 400 by 400 view,
 * where the crop lines run, and how mouse, keys and scroll bars change the four edge fields.
 * Picture makes a bitmap without red, ShownDialog opens a dialog on it, and ViewImage with
 * RedLines turns the painted view back into line positions to compare. A view position becomes a
 * picture position by taking off the centring margin and adding the scroll offset, and many
 * expected numbers rest on that sum. The locale has to be set before the application object
 * exists.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "raster/Bitmap.h"
#include "support/ImageDifference.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/crop/Cutting.h"

using namespace ui;

namespace {

// Opaque red with its alpha byte, because QImage::pixel returns alpha along with the colour and
// RedLines compares the whole value.
constexpr QRgb kRed = 0xFFFF0000;

// Red never occurs in these pictures, so any red pixel in the view is a crop line.
raster::Color PatternColor(int x, int y) {
    // Green and blue wrap at 256: x = 37 gives green 259 - 256 = 3. As 7 and 3 are odd, the
    // pattern repeats only after 256 columns or rows, so a view shifted by one pixel shows other
    // colours.
    return raster::MakeColor(0, static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3));
}

// One pixel in five is black, and the black ones move along from row to row: columns 0, 5, 10 in
// row 0, columns 1, 6, 11 in row 1. Five and the eight pixels of a byte share no factor, so a row
// drawn a few bits or one whole byte off does not match.
bool PatternWhite(int x, int y) {
    return (x * 7 + y * 3) % 5 != 0;
}

// An Indexed8 picture has the grey table unless it gets colours of its own (red not among them).
std::unique_ptr<raster::Bitmap> Picture(int width, int height,
                                        raster::PixelFormat format = raster::PixelFormat::Rgb32,
                                        bool ownColours = false) {
    // The table is filled on every call but used only with ownColours. As 37 is odd, i * 37 cut to
    // a byte still gives 256 different blues; entry 7 gets green 7 and blue 259 - 256 = 3.
    raster::ColorTable colors{};
    for (int i = 0; i < 256; ++i) {
        colors[i] =
            raster::MakeColor(0, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 37));
    }
    // With ownColours the format does not reach the bitmap, yet it still decides below whether the
    // pattern is black and white. Pass Indexed8 together with ownColours.
    auto picture = std::make_unique<raster::Bitmap>(
        ownColours ? raster::Bitmap::Unfilled(width, height, colors)
                   : raster::Bitmap(width, height, format));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool mono = format == raster::PixelFormat::Mono1;
            picture->SetPixel(
                x, y,
                mono ? (PatternWhite(x, y) ? raster::kWhite : raster::kBlack) : PatternColor(x, y));
        }
    }
    return picture;
}

// The dialog owns the picture afterwards, so a caller that needs its pixels has to keep a
// reference first. Resolutions are in pixels per metre: 300 pixels at 10000 read as 3 cm.
std::unique_ptr<TForm3> ShownDialog(std::unique_ptr<raster::Bitmap> picture,
                                    float resolutionX = 10000, float resolutionY = 10000) {
    auto dialog = std::make_unique<TForm3>();
    dialog->SourceBitmap = std::move(picture);
    dialog->ResolutionX = resolutionX;
    dialog->ResolutionY = resolutionY;
    dialog->show();
    // An unexposed window is logged and the test goes on; ViewImage has the widget paint itself
    // and does not read the screen.
    if (!QTest::qWaitForWindowExposed(dialog.get())) {
        qWarning("crop dialog not exposed");
    }
    // These tests look at the picture one pixel per pixel, from its top-left corner.
    dialog->ZoomOne->click();
    dialog->ScrollX->setValue(0);
    dialog->ScrollY->setValue(0);
    return dialog;
}

// The paint box draws itself afresh into the image, crop lines included. An image taken earlier
// keeps the old state, so grab again after each change.
QImage ViewImage(TForm3& dialog) {
    return dialog.PaintBox1->grab().toImage();
}

// Columns (or rows) that carry a crop line. A line across the other way leaves at most one red
// pixel in each column, so more than two mark a line of this direction.
QList<int> RedLines(const QImage& view, Qt::Orientation orientation) {
    const bool vertical = orientation == Qt::Vertical;
    const int count = vertical ? view.width() : view.height();
    const int length = vertical ? view.height() : view.width();
    QList<int> lines;
    for (int i = 0; i < count; ++i) {
        int red = 0;
        for (int j = 0; j < length; ++j) {
            red += (vertical ? view.pixel(i, j) : view.pixel(j, i)) == kRed;
        }
        // The top and bottom lines together put two red pixels into a column they cross, which
        // must not count as a vertical line.
        if (red > 2) {
            lines.append(i);
        }
    }
    return lines;
}

QList<int> RedColumns(const QImage& view) {
    return RedLines(view, Qt::Vertical);
}
QList<int> RedRows(const QImage& view) {
    return RedLines(view, Qt::Horizontal);
}

// Edges in picture pixels, all inclusive: left 0 and right 299 span 300 columns. EdgesOf fills the
// members by position, so their order has to match its list.
struct Edges {
    int left, top, right, bottom;
};

Edges EdgesOf(const TForm3& dialog) {
    return {dialog.CropL->value(), dialog.CropT->value(), dialog.CropR->value(),
            dialog.CropB->value()};
}

// Delivers the event straight to the widget and returns once it was handled. The argument button
// is the one that changed, buttons are those held afterwards, so a test can claim any held state
// during a move, for which QTest::mouseMove has no argument.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
    // sendEvent does not take ownership, so the event may live on the stack.
    QApplication::sendEvent(target, &event);
}

}  // namespace

// Makes DragEdge known to Qt's type system, which the edge column of pressOnLineMovesItsEdge
// relies on. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DragEdge)

class CuttingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: one ending in _data fills a table, and its partner then
    // runs once per row. A new test has to be declared among these slots to be run.
    void viewGeometryAndReadouts_data();
    void viewGeometryAndReadouts();
    void viewShowsPicturePixelForPixel_data();
    void viewShowsPicturePixelForPixel();
    void linesFollowScrollingAndSkipHiddenEdges();
    void pressOnLineMovesItsEdge_data();
    void pressOnLineMovesItsEdge();
    void pressBeyondPictureClampsToFieldMaximum();
    void dragOutsideViewKeepsTrackingTheEdge();
    void crossedEdgesReadOutZeroOrNegative();
    void otherButtonsChangeNothing_data();
    void otherButtonsChangeNothing();
    void moveWithoutLeftButtonEndsDrag();
    void emptyFieldBecomesZeroWhenLeft();
    void escapeCancelsEnterFinishes_data();
    void escapeCancelsEnterFinishes();
    void cropFieldsSitAtTheirDesignedPlaces();
};

// A picture smaller than the view is centred: (400 - 300) / 2 = 50 and (400 - 200) / 2 = 100, with
// the right line at 50 + 299 = 349. A larger one scrolls by the excess, 1000 - 400 = 600.
void CuttingTest::viewGeometryAndReadouts_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("resolutionX");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<bool>("scrollXEnabled");
    QTest::addColumn<int>("scrollXMax");
    QTest::addColumn<bool>("scrollYEnabled");
    QTest::addColumn<int>("scrollYMax");
    QTest::addColumn<QString>("sizePix");
    QTest::addColumn<QString>("sizeCm");
    QTest::addColumn<QList<int>>("lineColumns");
    QTest::addColumn<QList<int>>("lineRows");

    // The locale is pinned to German in main(): decimal comma, full stop between thousands.
    QTest::newRow("small, centred")
        << 300 << 200 << 10000.0f << QRect(50, 100, 300, 200) << false << 0 << false << 0
        << "300 x 200"
        << "3,000 cm x 2,000 cm" << QList<int>{50, 349} << QList<int>{100, 299};
    // Ten pixels per metre make 1000 pixels 100 m long, which brings the thousands separator into
    // the read-out. The right edge, column 999, lies outside the view, so one line is left across.
    QTest::newRow("wide") << 1000 << 400 << 10.0f << QRect(0, 0, 400, 400) << true << 600 << true
                          << 0 << "1000 x 400"
                          << "10.000,000 cm x 4,000 cm" << QList<int>{0} << QList<int>{0, 399};
    // The scroll bars are enabled from 400 pixels on, although their range is then still 0 to 0.
    // At 11811 pixels per metre, 400 pixels are 3.3867 cm, rounded to 3,387.
    QTest::newRow("exactly 400") << 400 << 400 << 11811.0f << QRect(0, 0, 400, 400) << true << 0
                                 << true << 0 << "400 x 400"
                                 << "3,387 cm x 4,000 cm" << QList<int>{0, 399}
                                 << QList<int>{0, 399};
    // One row less than the view disables the vertical bar, and the spare pixel leaves the top
    // margin at 0. One column more gives a scroll maximum of 1 and puts the right line at column
    // 400, just out of sight.
    QTest::newRow("399 high") << 401 << 399 << 10000.0f << QRect(0, 0, 400, 399) << true << 1
                              << false << 0 << "401 x 399"
                              << "4,010 cm x 3,990 cm" << QList<int>{0} << QList<int>{0, 398};
}

void CuttingTest::viewGeometryAndReadouts() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, resolutionX);
    QFETCH(QRect, view);
    auto dialog = ShownDialog(Picture(width, height), resolutionX);

    // QTEST compares with the named column of the current row, so these expectations need no
    // QFETCH.
    QTEST(dialog->ScrollX->isEnabled(), "scrollXEnabled");
    QCOMPARE(dialog->ScrollX->minimum(), 0);
    QTEST(dialog->ScrollX->maximum(), "scrollXMax");
    QTEST(dialog->ScrollY->isEnabled(), "scrollYEnabled");
    QTEST(dialog->ScrollY->maximum(), "scrollYMax");
    QTEST(dialog->SizePix->text(), "sizePix");
    QTEST(dialog->Sizecm->text(), "sizeCm");
    QCOMPARE(dialog->CropR->maximum(), width - 1);
    QCOMPARE(dialog->CropB->maximum(), height - 1);

    // The picture's corners sit at the view's corners; outside them the dialog shows through.
    const QImage image = ViewImage(*dialog);
    const QRgb background = dialog->palette().color(QPalette::Window).rgb();
    // One pixel in from the corner, because crop lines can cover the outermost column and row. For
    // the small picture the far corner then is picture pixel (298, 198).
    QCOMPARE(image.pixel(view.left() + 1, view.top() + 1), 0xFF000000 | PatternColor(1, 1));
    QCOMPARE(image.pixel(view.right() - 1, view.bottom() - 1),
             0xFF000000 | PatternColor(view.width() - 2, view.height() - 2));
    // Where the picture fills the view from column 0 there is no margin, and left() - 1 would lie
    // outside the image.
    if (view.left() > 0) {
        QCOMPARE(image.pixel(view.left() - 1, view.top() + 1), background);
    }
    if (view.bottom() < 399) {
        QCOMPARE(image.pixel(view.left() + 1, view.bottom() + 1), background);
    }
    // The initial crop is the whole picture: its lines lie on the first and last visible
    // column and row; lines beyond the view are clipped away.
    QTEST(RedColumns(image), "lineColumns");
    QTEST(RedRows(image), "lineRows");
}

// The offsets stay within what a 600 by 450 picture allows, 200 across and 50 down. A scroll bar
// cuts larger values to its maximum, and the test would then compare the wrong pixels.
void CuttingTest::viewShowsPicturePixelForPixel_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<int>("scrollY");
    QTest::addColumn<bool>("ownColours");
    QTest::newRow("colour") << int(raster::PixelFormat::Rgb32) << 37 << 11 << false;
    QTest::newRow("grey") << int(raster::PixelFormat::Indexed8) << 5 << 0 << false;
    QTest::newRow("colour table") << int(raster::PixelFormat::Indexed8) << 9 << 4 << true;
    // A byte holds eight one-bit pixels, so an offset of 16 starts at a byte border and the offset
    // of 3 in the next row starts inside a byte.
    QTest::newRow("mono, byte-aligned") << int(raster::PixelFormat::Mono1) << 16 << 2 << false;
    QTest::newRow("mono, mid-byte") << int(raster::PixelFormat::Mono1) << 3 << 7 << false;
}

// Every visible pixel, except where the crop lines run, is the picture pixel under it.
void CuttingTest::viewShowsPicturePixelForPixel() {
    QFETCH(int, format);
    QFETCH(int, scrollX);
    QFETCH(int, scrollY);
    QFETCH(bool, ownColours);
    auto picture = Picture(600, 450, static_cast<raster::PixelFormat>(format), ownColours);
    // Taken before the move: moving a unique_ptr leaves the bitmap at its address, so the
    // reference stays good while the dialog holds the picture.
    const raster::Bitmap& source = *picture;
    auto dialog = ShownDialog(std::move(picture));
    dialog->ScrollX->setValue(scrollX);
    dialog->ScrollY->setValue(scrollY);

    const QImage image = ViewImage(*dialog);
    // Starts at (1, 1) because with scrollY 0 the top crop line covers row 0. The right and bottom
    // lines stay out of sight, at 599 - 37 = 562 and 449 - 11 = 438 or further. Expected pixels
    // are read back from the source, so it does not matter how an indexed picture stores the
    // pattern colours.
    const testsupport::ImageDifference difference = testsupport::ComparePixels(
        {1, 1, 400, 400}, [&](int x, int y) { return image.pixel(x, y); },
        [&](int x, int y) { return 0xFF000000 | source.Pixel(x + scrollX, y + scrollY); });
    QVERIFY2(difference.Same(), difference.Describe().c_str());
}

void CuttingTest::linesFollowScrollingAndSkipHiddenEdges() {
    auto dialog = ShownDialog(Picture(1000, 400));
    dialog->CropL->setValue(120);
    dialog->CropR->setValue(450);
    dialog->CropT->setValue(30);
    dialog->CropB->setValue(300);
    // Drag the thumb: the bar reports every position on the way, not just the last.
    dialog->ScrollX->setSliderDown(true);
    dialog->ScrollX->setSliderPosition(100);
    QCOMPARE(dialog->ScrollX->value(), 100);

    const QImage image = ViewImage(*dialog);
    // A line's column is its field value less the scroll offset: 120 - 100 = 20 and 450 - 100 =
    // 350. The picture is exactly 400 high, so the rows equal the field values.
    QCOMPARE(RedColumns(image), (QList<int>{20, 350}));
    QCOMPARE(RedRows(image), (QList<int>{30, 300}));

    // Scrolled past the left edge, its line disappears instead of sticking to the border.
    dialog->ScrollX->setSliderPosition(121);
    dialog->ScrollX->setSliderDown(false);
    // The left line would now be at 120 - 121 = -1, one column outside the view.
    QCOMPARE(RedColumns(ViewImage(*dialog)), QList<int>{450 - 121});
}

void CuttingTest::pressOnLineMovesItsEdge_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<int>("scrollY");
    QTest::addColumn<DragEdge>("edge");
    QTest::addColumn<int>("value");  // of the moved edge, after a move 40 pixels right and down

    // The crop is 100..300 across and 50..250 down; lines within 3 pixels count.
    QTest::newRow("left line") << QPoint(100, 150) << 0 << 0 << DragEdge::Left << 140;
    // The edge goes to the pointer and does not keep its distance from it: pressed 3 pixels beside
    // the line, it ends at 103 + 40 = 143, not at 140.
    QTest::newRow("beside the left line") << QPoint(103, 150) << 0 << 0 << DragEdge::Left << 143;
    QTest::newRow("right line") << QPoint(298, 150) << 0 << 0 << DragEdge::Right << 338;
    QTest::newRow("top line") << QPoint(200, 50) << 0 << 0 << DragEdge::Top << 90;
    QTest::newRow("bottom line") << QPoint(200, 252) << 0 << 0 << DragEdge::Bottom << 292;
    // With scrolling, the edge at 100 shows at view column 50, and the moved value is 50 + 40 + 50
    // = 140. For the bottom line below it is 230 + 40 + 20 = 290.
    QTest::newRow("left line, scrolled") << QPoint(50, 150) << 50 << 20 << DragEdge::Left << 140;
    QTest::newRow("bottom line, scrolled")
        << QPoint(200, 230) << 50 << 20 << DragEdge::Bottom << 290;
}

// A press on a crop line picks that edge, and the edge follows the pointer.
void CuttingTest::pressOnLineMovesItsEdge() {
    QFETCH(QPoint, press);
    QFETCH(int, scrollX);
    QFETCH(int, scrollY);
    QFETCH(DragEdge, edge);
    QFETCH(int, value);
    // Larger than the view both ways, so there is no centring margin to allow for and only the
    // scroll offset counts.
    auto dialog = ShownDialog(Picture(1000, 800));
    dialog->CropL->setValue(100);
    dialog->CropT->setValue(50);
    dialog->CropR->setValue(300);
    dialog->CropB->setValue(250);
    dialog->ScrollX->setValue(scrollX);
    dialog->ScrollY->setValue(scrollY);

    QTest::mousePress(dialog->PaintBox1, Qt::LeftButton, {}, press);
    QCOMPARE(dialog->DragEdge, edge);
    // The pointer moves diagonally, so that a change leaking into an edge of the other direction
    // would show in the comparison of all four.
    QTest::mouseMove(dialog->PaintBox1, press + QPoint(40, 40));
    Edges expected{100, 50, 300, 250};
    switch (edge) {
        case DragEdge::Left:
            expected.left = value;
            break;
        case DragEdge::Right:
            expected.right = value;
            break;
        case DragEdge::Top:
            expected.top = value;
            break;
        default:
            expected.bottom = value;
    }
    const Edges edges = EdgesOf(*dialog);
    QCOMPARE(edges.left, expected.left);
    QCOMPARE(edges.top, expected.top);
    QCOMPARE(edges.right, expected.right);
    QCOMPARE(edges.bottom, expected.bottom);

    QTest::mouseRelease(dialog->PaintBox1, Qt::LeftButton, {}, press + QPoint(40, 40));
    QCOMPARE(dialog->DragEdge, DragEdge::None);
}

void CuttingTest::pressBeyondPictureClampsToFieldMaximum() {
    auto dialog = ShownDialog(Picture(300, 200));
    dialog->CropR->setValue(100);
    // The picture starts at view (50, 100), so the right edge at 100 shows at column 150. Row 200
    // is picture row 100, far from the top and bottom lines.
    QTest::mousePress(dialog->PaintBox1, Qt::LeftButton, {}, QPoint(150, 200));
    QTest::mouseMove(dialog->PaintBox1, QPoint(390, 200));
    QCOMPARE(dialog->CropR->value(), 299);  // column 340 lies beyond the 300-pixel picture
    QCOMPARE(dialog->SizePix->text(), QString("300 x 200"));
}

// A drag keeps going outside the view: left of it the first visible column, right of it the
// field's maximum. The moves go through Qt's own mouse grab, as a user's would.
void CuttingTest::dragOutsideViewKeepsTrackingTheEdge() {
    auto dialog = ShownDialog(Picture(1000, 300));
    dialog->ScrollX->setValue(200);
    dialog->CropL->setValue(220);
    dialog->CropB->setValue(240);
    QWidget* view = dialog->PaintBox1;
    // The left edge at 220 shows at column 220 - 200 = 20. A press exactly on the line leaves the
    // value as it is.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 150));
    QCOMPARE(dialog->CropL->value(), 220);
    QTest::mouseMove(view, QPoint(-30, 150));
    QCOMPARE(dialog->CropL->value(), 200);
    QTest::mouseMove(view, QPoint(420, 150));
    // Right of the view the pointer is not held at the border: 420 + 200 = 620, still below the
    // maximum of 999.
    QCOMPARE(dialog->CropL->value(), 620);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(420, 150));

    dialog->CropL->setValue(0);
    // The 300 rows are centred with a margin of 50, so the bottom edge at 240 shows at row 290.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(200, 290));
    QCOMPARE(dialog->DragEdge, DragEdge::Bottom);
    QCOMPARE(dialog->CropB->value(), 240);  // picture rows start 50 pixels down
    QTest::mouseMove(view, QPoint(200, 900));
    QCOMPARE(dialog->CropB->value(), 299);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 900));
}

void CuttingTest::crossedEdgesReadOutZeroOrNegative() {
    auto dialog = ShownDialog(Picture(300, 200), 10000, 10000);
    const QSize shownSize = dialog->size();
    QWidget* view = dialog->PaintBox1;
    // Right edge to column 100, then the left edge dragged past it.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(349, 200));
    QTest::mouseMove(view, QPoint(150, 200));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(150, 200));
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(50, 200));
    QTest::mouseMove(view, QPoint(151, 200));
    // The fields do not hold each other back, so left may pass right: 151 - 50 = 101. The width is
    // right - left + 1, here 100 - 101 + 1 = 0.
    QCOMPARE(dialog->CropL->value(), 101);
    QCOMPARE(dialog->CropR->value(), 100);
    QCOMPARE(dialog->SizePix->text(), QString("0 x 200"));
    QCOMPARE(dialog->Sizecm->text(), QString("0,000 cm x 2,000 cm"));
    QTest::mouseMove(view, QPoint(250, 200));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(250, 200));
    // The left edge is now at 250 - 50 = 200, and 100 - 200 + 1 = -99 pixels, which at 10000 per
    // metre are -0.99 cm.
    QCOMPARE(dialog->SizePix->text(), QString("-99 x 200"));
    QCOMPARE(dialog->Sizecm->text(), QString("-0,990 cm x 2,000 cm"));
    // The grown read-outs are shown whole, in the window as it opened.
    for (const QLabel* label : {dialog->SizePix, dialog->Sizecm}) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(label->geometry().right() < dialog->width());
    }
    QCOMPARE(dialog->size(), shownSize);

    // Both lines are still drawn, in swapped order: the right edge at column 150, the left edge at
    // column 250.
    QCOMPARE(RedColumns(ViewImage(*dialog)), (QList<int>{150, 250}));
}

void CuttingTest::otherButtonsChangeNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void CuttingTest::otherButtonsChangeNothing() {
    QFETCH(Qt::MouseButton, button);
    auto dialog = ShownDialog(Picture(1000, 800));
    QWidget* view = dialog->PaintBox1;
    for (const QPoint press : {QPoint(10, 200), QPoint(200, 10), QPoint(390, 200)}) {
        SendMouse(view, QEvent::MouseButtonPress, press, button, button);
        QCOMPARE(dialog->DragEdge, DragEdge::None);
        // A move names no changed button; the held one is passed in the last argument.
        SendMouse(view, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, button);
        SendMouse(view, QEvent::MouseButtonRelease, press, button, Qt::NoButton);
    }
    const Edges edges = EdgesOf(*dialog);
    QCOMPARE(edges.left, 0);
    QCOMPARE(edges.top, 0);
    QCOMPARE(edges.right, 999);
    QCOMPARE(edges.bottom, 799);
}

// A release that went elsewhere must not leave the edge glued to the pointer.
void CuttingTest::moveWithoutLeftButtonEndsDrag() {
    auto dialog = ShownDialog(Picture(1000, 800));
    dialog->CropL->setValue(10);
    QWidget* view = dialog->PaintBox1;
    SendMouse(view, QEvent::MouseButtonPress, QPoint(10, 200), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(dialog->CropL->value(), 10);
    // No button is held according to this move, so the drag ends and the edge does not follow to
    // 50.
    SendMouse(view, QEvent::MouseMove, QPoint(50, 200), Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog->DragEdge, DragEdge::None);
    // Holding the button again without a new press does not resume the drag.
    SendMouse(view, QEvent::MouseMove, QPoint(80, 200), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog->CropL->value(), 10);
}

void CuttingTest::emptyFieldBecomesZeroWhenLeft() {
    auto dialog = ShownDialog(Picture(300, 200));
    dialog->activateWindow();
    // The test depends on the field losing the keyboard focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    dialog->CropR->setFocus();
    QTest::keyClick(dialog->CropR, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog->CropR, Qt::Key_Backspace);
    QCOMPARE(dialog->CropR->text(), QString());
    // The click both takes the focus from the field and accepts the dialog. With left and right at
    // 0 the width reads 0 - 0 + 1 = 1.
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    QCOMPARE(dialog->CropR->value(), 0);
    QCOMPARE(dialog->SizePix->text(), QString("1 x 200"));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void CuttingTest::escapeCancelsEnterFinishes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");
    // Object names that the test looks up with findChild, so they have to match the names of the
    // dialog's widgets. Four widgets and three keys make twelve rows.
    for (const char* focus : {"CropL", "Button2", "ScrollX", "Threshold"}) {
        QTest::addRow("Escape in %s", focus)
            << int(Qt::Key_Escape) << focus << int(QDialog::Rejected);
        QTest::addRow("Return in %s", focus)
            << int(Qt::Key_Return) << focus << int(QDialog::Accepted);
        QTest::addRow("Enter in %s", focus)
            << int(Qt::Key_Enter) << focus << int(QDialog::Accepted);
    }
}

// Escape cancels; Enter presses "Fertig" wherever the focus is, "Abbrechen" included, and a
// number typed into a field counts.
void CuttingTest::escapeCancelsEnterFinishes() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(int, result);
    TForm3 dialog;
    dialog.SourceBitmap = Picture(50, 40);
    QVERIFY(dialog.Button1->isDefault());
    // exec() blocks, so the key has to come from inside its event loop, where this timer fires. It
    // must be queued before the call.
    QTimer::singleShot(0, &dialog, [&] {
        auto* target = dialog.findChild<QWidget*>(focus);
        target->setFocus();
        if (target == dialog.CropL) {
            // With the old text selected, the typed 7 replaces it and does not join its digits.
            dialog.CropL->selectAll();
            QTest::keyClicks(dialog.CropL, "7");
        }
        QTest::keyClick(target, Qt::Key(key));
        // Should the key not close the dialog, end it so the test goes on.
        QTimer::singleShot(0, &dialog, [&] { dialog.done(-1); });
    });
    // done(-1) gives a result that is neither Accepted nor Rejected, so a key without effect fails
    // here and does not hang the test.
    QCOMPARE(dialog.exec(), result);
    if (focus == "CropL" && result == QDialog::Accepted) {
        QCOMPARE(dialog.CropL->value(), 7);
    }
}

void CuttingTest::cropFieldsSitAtTheirDesignedPlaces() {
    TForm3 dialog;
    // The dialog is not shown here, so these are the places its fields have right after
    // construction. Each rectangle is left, top, width and height.
    const std::pair<const QSpinBox*, QRect> places[] = {
        {dialog.CropL, QRect(56, 428, 81, 22)},
        {dialog.CropT, QRect(56, 452, 81, 22)},
        {dialog.CropR, QRect(224, 428, 81, 22)},
        {dialog.CropB, QRect(224, 452, 81, 22)},
    };
    for (const auto& [field, place] : places) {
        QCOMPARE(field->geometry(), place);
    }
}

int main(int argc, char** argv) {
    // The read-outs follow the user's locale; pin one with a decimal comma and grouping.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // Built after LC_ALL is set, so that Qt picks up the German locale when it starts.
    QApplication app(argc, argv);
    CuttingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CuttingTest.moc"
