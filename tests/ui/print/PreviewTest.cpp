/*
 * Checks how the preview window maps a page to its paint box: one page pixel per view pixel,
 * scrolled along an axis where the page doesn't fit and centred where the view is larger. The
 * pages are white except for two black corner pixels, so finding those in a grabbed image fixes
 * the offset on both axes. Each test sets the page first; the mapping tests then give the view an
 * exact size through SetViewSize().
 */
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "TestMain.h"
#include "ui/print/PagePaintBox.h"
#include "ui/print/Preview.h"

using namespace ui;

namespace {

// A white page with black pixels in its top-left and bottom-right corners.
std::unique_ptr<raster::Bitmap> CornerPage(int width, int height) {
    auto page = std::make_unique<raster::Bitmap>(width, height, raster::PixelFormat::Mono1);
    page->SetPixel(0, 0, raster::kBlack);
    page->SetPixel(width - 1, height - 1, raster::kBlack);
    return page;
}

// Resizes the window so that its paint box gets the given size (bars 16, panel 33 pixels).
void SetViewSize(TForm4& form, QSize view) {
    // The window must be on screen before the resize, and the new size may arrive only after
    // further events, hence the retrying comparison. A failed check in this helper returns from
    // the helper alone; the calling test continues.
    if (!form.isVisible()) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    form.resize(view.width() + 16, view.height() + 16 + 33);
    QTRY_COMPARE(form.PaintBox1->size(), view);
}

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void designedSizeGivesTheWorkedScrollRanges();
    void viewShowsPageOneToOneOrCentred_data();
    void viewShowsPageOneToOneOrCentred();
    void viewGrownPastThePageShowsItFromTheStart();
};

void PreviewTest::designedSizeGivesTheWorkedScrollRanges() {
    TForm4 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Druckvorschau"));
    QCOMPARE(form.Button1->text(), QStringLiteral("Fertig"));
    QCOMPARE(form.Button1->geometry(), QRect(8, 4, 75, 25));
    QCOMPARE(form.Panel1->height(), 33);
    form.SetPageBitmap(CornerPage(2480, 3508));
    QCOMPARE(form.PaintBox1->size(), QSize(751, 404));
    QVERIFY(form.ScrollX->isEnabled());
    QVERIFY(form.ScrollY->isEnabled());
    // A bar's maximum is page size minus view size: 2480 - 751 = 1729 and 3508 - 404 = 3104.
    QCOMPARE(form.ScrollX->maximum(), 1729);
    QCOMPARE(form.ScrollY->maximum(), 3104);
}

void PreviewTest::viewShowsPageOneToOneOrCentred_data() {
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<bool>("xEnabled");
    QTest::addColumn<bool>("yEnabled");
    QTest::addColumn<QPoint>("firstCorner");  // where page pixel (0, 0) shows, if it does
    QTest::addColumn<QPoint>("lastCorner");   // where page pixel (99, 59) shows, if it does
    const QPoint none(-1, -1);
    // The page is 100 x 60 pixels.
    QTest::newRow("view larger: centred both ways")
        << QSize(300, 200) << QPoint(0, 0) << false << false << QPoint(100, 70) << QPoint(199, 129);
    // Equality counts as scrollable: a bar is disabled only when the view is strictly larger than
    // the page.
    QTest::newRow("view of the page's size: bars enabled at 0")
        << QSize(100, 60) << QPoint(0, 0) << true << true << QPoint(0, 0) << QPoint(99, 59);
    // Scrolled by 100 - 50 = 50, the last column shows at 99 - 50 = 49 and the first corner is out
    // of view.
    QTest::newRow("view narrower, scrolled to the end")
        << QSize(50, 200) << QPoint(50, 0) << true << false << none << QPoint(49, 129);
    // The odd width leaves 201 spare pixels, and the offset is rounded down to 100. Down the page,
    // the last row shows at 59 - 20 = 39.
    QTest::newRow("view lower, scrolled to the end")
        << QSize(301, 40) << QPoint(0, 20) << false << true << none << QPoint(199, 39);
}

void PreviewTest::viewShowsPageOneToOneOrCentred() {
    QFETCH(QSize, view);
    QFETCH(QPoint, scroll);
    QFETCH(bool, xEnabled);
    QFETCH(bool, yEnabled);
    QFETCH(QPoint, firstCorner);
    QFETCH(QPoint, lastCorner);
    TForm4 form;
    form.SetPageBitmap(CornerPage(100, 60));
    SetViewSize(form, view);
    QCOMPARE(form.ScrollX->isEnabled(), xEnabled);
    QCOMPARE(form.ScrollY->isEnabled(), yEnabled);
    form.ScrollX->setValue(scroll.x());
    form.ScrollY->setValue(scroll.y());
    // A scroll bar clamps values to its range, so this also proves that the range reaches the
    // wanted position.
    QCOMPARE(QPoint(form.ScrollX->value(), form.ScrollY->value()), scroll);

    const QImage shown = form.PaintBox1->grab().toImage();
    // Black page pixels appear in the text colour; white ones share the button colour with the
    // surround. Counting the inked pixels therefore catches a corner that is drawn twice or should
    // be hidden.
    const QRgb ink = form.PaintBox1->palette().color(QPalette::WindowText).rgb();
    const QRgb face = form.PaintBox1->palette().color(QPalette::Button).rgb();
    QVERIFY(ink != face);
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            QVERIFY2(pixel == ink || pixel == face, qPrintable(QString::number(pixel, 16)));
            inked += pixel == ink;
        }
    }
    QCOMPARE(inked, (firstCorner.x() >= 0 ? 1 : 0) + (lastCorner.x() >= 0 ? 1 : 0));
    if (firstCorner.x() >= 0) {
        QCOMPARE(shown.pixel(firstCorner), ink);
    }
    if (lastCorner.x() >= 0) {
        QCOMPARE(shown.pixel(lastCorner), ink);
    }
}

void PreviewTest::viewGrownPastThePageShowsItFromTheStart() {
    TForm4 form;
    form.SetPageBitmap(CornerPage(100, 60));
    SetViewSize(form, QSize(40, 30));
    // 100 - 40 = 60 and 60 - 30 = 30 are the far ends of both bars.
    form.ScrollX->setValue(60);
    form.ScrollY->setValue(30);
    // Larger than the page across only: the bar is disabled, the page shows from column 0.
    SetViewSize(form, QSize(120, 30));
    QVERIFY(!form.ScrollX->isEnabled());
    const QImage shown = form.PaintBox1->grab().toImage();
    const QRgb ink = form.PaintBox1->palette().color(QPalette::WindowText).rgb();
    // The page is centred at column (120 - 100) / 2 = 10, while the vertical scroll of 30 remains
    // and puts row 59 at 29. A leftover horizontal scroll of 60 would move this pixel to column
    // 49.
    QCOMPARE(shown.pixel(10 + 99, 29), ink);
    QVERIFY(shown.pixel(10, 0) != ink);  // row 30 of the page, not its first
}

VELTRANO_TEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
