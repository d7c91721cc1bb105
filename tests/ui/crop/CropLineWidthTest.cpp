/*
 * Checks that the crop dialog's line width thickens or thins the black of a cut piece, given in
 * micrometres and applied as whole pixels on each edge. TrackPicture writes a bitmap with one
 * track of known width, Import feeds it through the main form's add button and lets a callback set
 * the width in the open dialog, and BlackRun counts the black that arrives in PlatineO. The form
 * takes its file choice and its question answers from the shared dialogs_, so these have to be set
 * before the button is clicked.
 */
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "raster/Bmp.h"
#include "ui/Unit1.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/crop/Cutting.h"

using namespace ui;

namespace {

constexpr std::uint32_t k1200Dpi = 47244;  // pixels per metre

// A 1-bit BMP of 100 x 40 pixels at 1200 dpi with a black track of `track` columns from 30 on.
QString TrackPicture(const QTemporaryDir& dir, int track) {
    raster::Bitmap picture(100, 40, raster::PixelFormat::Mono1);
    for (int y = 0; y < 40; ++y) {
        for (int x = 30; x < 30 + track; ++x) {
            picture.SetPixel(x, y, raster::kBlack);
        }
    }
    std::vector<std::uint8_t> bytes;
    raster::AppendMonoBmp(picture, bytes);
    // Bytes 38 and 42 of a BMP hold the horizontal and vertical resolution in pixels per metre,
    // low byte first. They are overwritten with 1200 dpi because the expected pixel counts hold
    // only at that resolution.
    for (const unsigned offset : {38u, 42u}) {
        for (unsigned i = 0; i < 4; ++i) {
            bytes[offset + i] = static_cast<std::uint8_t>(k1200Dpi >> (8 * i));
        }
    }
    const QString path = dir.filePath(QStringLiteral("spur%1.bmp").arg(track));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
}

// Counts the black pixels of the whole row, joined or not; this equals the track's width because
// the pictures hold a single track.
int BlackRun(const raster::Bitmap& bitmap, int y) {
    int count = 0;
    for (int x = 0; x < bitmap.Width(); ++x) {
        count += bitmap.Pixel(x, y) == raster::kBlack ? 1 : 0;
    }
    return count;
}

}  // namespace

class CropLineWidthTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fieldHoldsTheLimits();
    void pieceIsMadeWithTheLineWidth_data();
    void pieceIsMadeWithTheLineWidth();
    void previewShowsTheLineWidth();
    void asksBeforeAPieceVanishes();

private:
    // "+" on board 1 with the picture; inDialog runs on the crop dialog, which "Fertig" closes.
    void Import(const QString& path, const std::function<void(TForm3&)>& inDialog);

    // form_ is built on dialogs_ and so is declared after it: members are destroyed in reverse
    // order, the form first.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
    QTemporaryDir dir_;
};

void CropLineWidthTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
}

void CropLineWidthTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void CropLineWidthTest::Import(const QString& path, const std::function<void(TForm3&)>& inDialog) {
    dialogs_.fileAnswers = {path};
    // Queued before the click, because click() returns only once the crop dialog has closed; the
    // timer fires inside the dialog's own event loop. If the active modal widget is not a TForm3
    // by then, neither the callback nor the closing click runs.
    QTimer::singleShot(0, form_.get(), [inDialog] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            inDialog(*crop);
            crop->Button1->click();
        }
    });
    form_->AddO->click();
}

void CropLineWidthTest::fieldHoldsTheLimits() {
    TForm3 dialog;
    QCOMPARE(dialog.LineWidth->value(), 0);
    QCOMPARE(dialog.LineWidth->minimum(), -200);
    QCOMPARE(dialog.LineWidth->maximum(), 200);
    // 350 lies beyond the maximum, and the spin box clamps it to 200.
    dialog.LineWidth->setValue(350);
    QCOMPARE(dialog.LineWidth->value(), 200);
    QVERIFY(dialog.LineWidth->geometry().bottom() < dialog.height());
}

void CropLineWidthTest::pieceIsMadeWithTheLineWidth_data() {
    QTest::addColumn<int>("micrometres");
    QTest::addColumn<int>("width");
    // 100 um at 1200 dpi: 4.72 pixels, four whole pixels on each edge; 200 um nine.
    QTest::newRow("unchanged") << 0 << 24;
    // Both edges of the 24-pixel track move: 24 + 2 * 4 = 32 here, 24 - 2 * 9 = 6 in the next row.
    QTest::newRow("grown") << 100 << 32;
    QTest::newRow("shrunk") << -200 << 6;
}

void CropLineWidthTest::pieceIsMadeWithTheLineWidth() {
    QFETCH(int, micrometres);
    QFETCH(int, width);
    Import(TrackPicture(dir_, 24),
           [micrometres](TForm3& crop) { crop.LineWidth->setValue(micrometres); });
    QCOMPARE(form_->PlatineO.size(), std::size_t{1});
    // Row 20 lies far from the top and bottom of the picture, so only the track's left and right
    // edges change the count.
    QCOMPARE(BlackRun(*form_->PlatineO[0].Bitmap, 20), width);
    QCOMPARE(form_->PlatineO[0].ResolutionX, k1200Dpi);
    QVERIFY(dialogs_.boxes.empty());
}

// The black-and-white view of the dialog counts the same pixels as the piece.
void CropLineWidthTest::previewShowsTheLineWidth() {
    int shown[2] = {0, 0};
    Import(TrackPicture(dir_, 24), [&shown](TForm3& crop) {
        crop.MonoPreview->setChecked(true);
        for (int i = 0; i < 2; ++i) {
            crop.LineWidth->setValue(i == 0 ? 0 : 100);
            // grab() paints the view at once, so each width is counted right after it is set. The
            // small picture is shown at one view pixel per picture pixel, which is why 24 and 32
            // hold here too.
            const QImage view = crop.PaintBox1->grab().toImage();
            for (int x = 0; x < view.width(); ++x) {
                shown[i] += view.pixelColor(x, view.height() / 2) == Qt::black ? 1 : 0;
            }
        }
    });
    QCOMPARE(shown[0], 24);
    QCOMPARE(shown[1], 32);
}

void CropLineWidthTest::asksBeforeAPieceVanishes() {
    // At -100 each edge loses four pixels, 8 in all, so a track of 4 leaves no black.
    const QString thin = TrackPicture(dir_, 4);
    dialogs_.questionAnswers = {false};
    Import(thin, [](TForm3& crop) { crop.LineWidth->setValue(-100); });
    QVERIFY(form_->PlatineO.empty());
    QCOMPARE(dialogs_.boxes.size(), std::size_t{1});
    QVERIFY(dialogs_.boxes[0].text.contains(QStringLiteral("nichts Schwarzes")));
    // Taken anyway: an all-white piece.
    dialogs_.questionAnswers = {true};
    Import(thin, [](TForm3& crop) { crop.LineWidth->setValue(-100); });
    QCOMPARE(form_->PlatineO.size(), std::size_t{1});
    QCOMPARE(BlackRun(*form_->PlatineO[0].Bitmap, 20), 0);
    // Shrinking that leaves black asks nothing.
    dialogs_.boxes.clear();
    // 24 - 2 * 4 = 16 columns stay black. The boxes of the earlier questions had to be cleared for
    // the check below to mean anything.
    Import(TrackPicture(dir_, 24), [](TForm3& crop) { crop.LineWidth->setValue(-100); });
    QVERIFY(dialogs_.boxes.empty());
}

VELTRANO_TEST_MAIN(CropLineWidthTest)
#include "CropLineWidthTest.moc"
