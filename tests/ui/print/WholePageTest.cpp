#include <QCheckBox>
#include <QScrollBar>
#include <memory>

#include "TestMain.h"
#include "ui/print/PagePaintBox.h"
#include "ui/print/Preview.h"
#include "ui/print/WholePage.h"

using namespace ui;

namespace {

constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;
// A hairline across and one down, where a scaling that picks one pixel in eleven or twelve
// would miss them.
constexpr int kLineColumn = 1241;
constexpr int kLineRow = 1755;

std::unique_ptr<raster::Bitmap> HairlinePage() {
    auto page =
        std::make_unique<raster::Bitmap>(kPageWidth, kPageHeight, raster::PixelFormat::Mono1);
    for (int y = 0; y < kPageHeight; ++y) {
        page->SetPixel(kLineColumn, y, raster::kBlack);
    }
    for (int x = 0; x < kPageWidth; ++x) {
        page->SetPixel(x, kLineRow, raster::kBlack);
    }
    return page;
}

struct Ink {
    QRect bounds;         // the inked pixels' bounding box
    int count = 0;        // how many pixels are inked
    int fullColumns = 0;  // columns inked over the bounds' whole height
    int fullRows = 0;     // rows inked over the bounds' whole width
};

// What counts as ink: the exact colour at 1:1; on the whole page, which is shrunk by area
// averaging onto white paper, any grey within the paper.
struct InkTest {
    QRgb ink;
    QRect paper;  // empty at 1:1
    bool operator()(const QImage& shown, int x, int y) const {
        if (paper.isEmpty()) {
            return shown.pixel(x, y) == ink;
        }
        return paper.contains(x, y) && qGray(shown.pixel(x, y)) < 255;
    }
};

// The paper on the desk: the bounding box of the pure white pixels.
QRect PaperOf(const QImage& shown) {
    QRect paper;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if ((shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                paper |= QRect(x, y, 1, 1);
            }
        }
    }
    return paper;
}

Ink InkOf(const QImage& shown, const InkTest& isInk) {
    Ink found;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (isInk(shown, x, y)) {
                ++found.count;
                found.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    for (int x = found.bounds.left(); x <= found.bounds.right(); ++x) {
        int inked = 0;
        for (int y = found.bounds.top(); y <= found.bounds.bottom(); ++y) {
            inked += isInk(shown, x, y);
        }
        found.fullColumns += inked == found.bounds.height();
    }
    for (int y = found.bounds.top(); y <= found.bounds.bottom(); ++y) {
        int inked = 0;
        for (int x = found.bounds.left(); x <= found.bounds.right(); ++x) {
            inked += isInk(shown, x, y);
        }
        found.fullRows += inked == found.bounds.width();
    }
    return found;
}

}  // namespace

class WholePageTest : public QObject {
    Q_OBJECT
private slots:
    void sizeKeepsThePagesProportions_data();
    void sizeKeepsThePagesProportions();
    void previewTogglesBetweenWholePageAndOneToOne();
};

void WholePageTest::sizeKeepsThePagesProportions_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("A4 in a wide view: height limits")
        << QSize(2480, 3508) << QSize(400, 300) << QSize(212, 300);
    QTest::newRow("A4 in a tall view: width limits")
        << QSize(2480, 3508) << QSize(1000, 2000) << QSize(1000, 1414);
    QTest::newRow("small page grows to the view")
        << QSize(100, 60) << QSize(300, 200) << QSize(300, 180);
    QTest::newRow("view of the page's proportions")
        << QSize(100, 60) << QSize(50, 30) << QSize(50, 30);
    QTest::newRow("tiny view: at least a pixel") << QSize(2480, 3508) << QSize(1, 1) << QSize(1, 1);
    QTest::newRow("empty view") << QSize(2480, 3508) << QSize(0, 0) << QSize(1, 1);
}

void WholePageTest::sizeKeepsThePagesProportions() {
    QFETCH(QSize, page);
    QFETCH(QSize, view);
    QFETCH(QSize, shown);
    QCOMPARE(WholePageSize(page, view), shown);
}

// At the start the preview shows 1:1. "Ganze Seite" (or Ctrl+0) shows the whole page centred
// on the desk, both hairlines whole although they are thinner than a shown pixel; the way back
// finds the bars where they were.
void WholePageTest::previewTogglesBetweenWholePageAndOneToOne() {
    TForm4 form;
    QCOMPARE(form.GanzeSeite->text(), QStringLiteral("Ganze Seite"));
    QVERIFY(!form.GanzeSeite->isChecked());
    form.SetPageBitmap(HairlinePage());
    form.resize(400 + 16, 300 + 16 + 33);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.PaintBox1->size(), QSize(400, 300));
    form.ScrollX->setValue(1000);
    form.ScrollY->setValue(1600);
    const QRgb ink = form.PaintBox1->palette().color(QPalette::WindowText).rgb();

    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(form.GanzeSeite->isChecked());
    QVERIFY(!form.ScrollX->isEnabled());
    QVERIFY(!form.ScrollY->isEnabled());
    const QImage wholeShown = form.PaintBox1->grab().toImage();
    // The 197 x 280 paper sits in the middle of the desk, 10 pixels from its top and bottom.
    const QRect paper = PaperOf(wholeShown);
    QCOMPARE(paper, QRect(101, 10, 197, 280));
    const Ink whole = InkOf(wholeShown, {ink, paper});
    QCOMPARE(whole.bounds, paper);
    QCOMPARE(whole.fullColumns, 1);
    QCOMPARE(whole.fullRows, 1);
    QCOMPARE(whole.count, 197 + 280 - 1);
    // Area averaging: a hairline of one pixel in about twelve is a light grey, not black.
    const int hairline = qGray(wholeShown.pixel(101 + kLineColumn * 197 / kPageWidth, 20));
    QVERIFY2(hairline > 200 && hairline < 250, qPrintable(QString::number(hairline)));
    // The desk is grey around the paper, and the shadow darker below its right corner.
    QVERIFY(qGray(wholeShown.pixel(2, 2)) < 200);
    QVERIFY(qGray(wholeShown.pixel(paper.right() + 3, paper.bottom() + 3)) <
            qGray(wholeShown.pixel(2, 2)));

    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(!form.GanzeSeite->isChecked());
    QVERIFY(form.ScrollX->isEnabled());
    QVERIFY(form.ScrollY->isEnabled());
    QCOMPARE(QPoint(form.ScrollX->value(), form.ScrollY->value()), QPoint(1000, 1600));
    // 1:1 again: both hairlines cross the scrolled view at their own places.
    const QImage shown = form.PaintBox1->grab().toImage();
    const Ink oneToOne = InkOf(shown, {ink, QRect()});
    QCOMPARE(oneToOne.count, 400 + 300 - 1);
    QCOMPARE(shown.pixel(kLineColumn - 1000, 0), ink);
    QCOMPARE(shown.pixel(0, kLineRow - 1600), ink);
}

VELTRANO_TEST_MAIN(WholePageTest)
#include "WholePageTest.moc"
