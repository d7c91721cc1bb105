#include <QScrollBar>
#include <QtTest>

#include "CropViews.h"
#include "TestMain.h"
#include "support/ImageDifference.h"
#include "ui/crop/AveragedView.h"

using namespace ui;
using namespace cropviews;

namespace {

std::unique_ptr<raster::Bitmap> Pattern(int width, int height) {
    auto picture = std::make_unique<raster::Bitmap>(width, height, raster::PixelFormat::Rgb32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture->SetPixel(x, y,
                              raster::MakeColor(static_cast<std::uint8_t>((x * 7) ^ y),
                                                static_cast<std::uint8_t>(x + y * 3),
                                                static_cast<std::uint8_t>(x * y)));
        }
    }
    return picture;
}

}  // namespace

// The whole program runs at scale factor 2 here, as on a screen of twice the pixel density.
class CropHiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void viewHasTwiceThePixels_data();
    void viewHasTwiceThePixels();
};

void CropHiDpiTest::viewHasTwiceThePixels_data() {
    QTest::addColumn<int>("zoomIns");  // steps from the fitted 1/4
    QTest::addColumn<int>("num");      // the zoom a 1x screen would need for the same pixels
    QTest::addColumn<int>("den");
    QTest::newRow("fitted at 1/4") << 0 << 1 << 2;
    QTest::newRow("1/2") << 1 << 1 << 1;
    QTest::newRow("1:1") << 2 << 2 << 1;
}

// Fitted at 1/4 on a 2x screen the view shows each device pixel as the average of 2 x 2
// picture pixels, which is the 1x drawing at zoom 1/2 of a view twice as large; not a 1/4
// drawing scaled up.
void CropHiDpiTest::viewHasTwiceThePixels() {
    QFETCH(int, zoomIns);
    QFETCH(int, num);
    QFETCH(int, den);
    auto picture = Pattern(1600, 1600);
    const raster::Bitmap& source = *picture;
    auto dialog = Shown(std::move(picture));
    QCOMPARE(dialog->devicePixelRatioF(), 2.0);
    for (int i = 0; i < zoomIns; ++i) {
        QTest::keyClick(dialog.get(), Qt::Key_Plus);
    }
    dialog->ScrollX->setValue(0);
    dialog->ScrollY->setValue(0);

    const QImage view = View(*dialog);
    QCOMPARE(view.size(), QSize(800, 800));
    const CropAxis axis(1600, 800, ZoomScale{num, den});
    const auto spans = axis.DeviceSpans(0, 4, 800);
    const QImage expected = AveragedView(source, 0, 0, spans, spans);
    // The crop lines lie on the picture's first and last two device pixels.
    const testsupport::ImageDifference difference = testsupport::ComparePixels(
        {2, 2, 798, 798}, [&](int x, int y) { return view.pixel(x, y); },
        [&](int x, int y) { return expected.pixel(x, y); });
    QVERIFY2(difference.Same(), difference.Describe().c_str());
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    Application app(argc, argv);
    TemporarySettings settings;
    CropHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CropHiDpiTest.moc"
