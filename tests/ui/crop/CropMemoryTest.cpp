/*
 * Checks which crop and threshold the crop dialog offers when a picture is opened again. The tests
 * import a file repeatedly through a Board, whose callback can record the opening values as a
 * Start before it changes them, and compare the records after the dialogs have closed. What is
 * remembered lives in the settings and outlasts a single import, which is why init() empties them
 * and one data row edits them directly.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "raster/Bmp.h"
#include "ui/board/PartCommands.h"
#include "ui/crop/Cutting.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

namespace {

// One board whose "+" is answered by scripted dialogs; the crop dialog by a callback.
struct Board {
    // The order of the members matters. commands is built from the three before it. list and box
    // are children of window as well as members: destroyed in reverse order, they leave the window
    // before it goes, which would otherwise delete them itself.
    QWidget window;
    ScriptedDialogs dialogs;
    FileDialogSettings pictureDialog{QString(), PartCommands::PictureFilter(),
                                     QStringLiteral("bmp"), QString()};
    PartCommands commands{window, dialogs, pictureDialog};
    TPlatine platine;
    QListWidget list{&window};
    TPaintBox box{&window};

    void Import(const QString& path, std::function<void(TForm3&)> edit, bool accept = true) {
        dialogs.fileAnswers.push_back(path);
        // Queued before AddPart, which returns only when the dialog has been closed; the timer
        // fires while the dialog is open.
        QTimer::singleShot(0, &window, [this, edit, accept] {
            TForm3* crop = commands.CropDialog();
            // Without an open crop dialog edit never runs and nothing is clicked; the tests notice
            // this by counting their recorded starts.
            if (!crop || !crop->isVisible()) {
                return;
            }
            edit(*crop);
            (accept ? crop->Button1 : crop->Button2)->click();
        });
        commands.AddPart(platine, list, box);
    }
};

struct Start {
    QList<int> crop;
    int threshold;
    QSize picture;
};

// Copies the values out, so they can be compared after the callback has changed the fields and the
// dialog has closed.
Start StartOf(const TForm3& crop) {
    return {{crop.CropL->value(), crop.CropT->value(), crop.CropR->value(), crop.CropB->value()},
            crop.Threshold->value(),
            QSize(crop.SourceBitmap->Width(), crop.SourceBitmap->Height())};
}

// The edges are inclusive pixel positions: left 10 and right 150 take 141 columns.
void Crop(TForm3& crop, int left, int top, int right, int bottom, int threshold) {
    crop.CropL->setValue(left);
    crop.CropT->setValue(top);
    crop.CropR->setValue(right);
    crop.CropB->setValue(bottom);
    crop.Threshold->setValue(threshold);
}

void WriteBmp(const QString& path, int width, int height) {
    raster::Bitmap picture(width, height, raster::PixelFormat::Mono1);
    picture.Fill(raster::kBlack);
    raster::WriteMonoBmpFile(picture, QFile::encodeName(path).toStdString());
}

// ReadWrite does not truncate, so the content stays and only the time changes; setFileTime() needs
// the file open. A failed QVERIFY marks the test as failed but returns only from this function.
void Touch(const QString& path, const QDateTime& when) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Each remembered file has a group of its own below "crop", so the number of child groups is the
// number of files.
int RememberedFiles() {
    QSettings settings;
    settings.beginGroup(QStringLiteral("crop"));
    return static_cast<int>(settings.childGroups().size());
}

using Change = std::function<void(const QString& path)>;

}  // namespace

// Lets QtTest carry a Change in a data column; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Change)

class CropMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void lastCropComesBack();
    void changedFileForgetsIt_data();
    void changedFileForgetsIt();
    void documentKeepsItsRendering();

private:
    QTemporaryDir dir_;
};

void CropMemoryTest::init() {
    // Runs before each test function and each data row, so no row starts with the crops of the one
    // before.
    QSettings().clear();
}

// Accepted crops are remembered per file, with their threshold, which wins over the last
// threshold of the kind; a cancelled crop is not remembered, and another file starts from the
// whole picture.
void CropMemoryTest::lastCropComesBack() {
    const QString art = dir_.filePath("art.bmp");
    const QString other = dir_.filePath("other.bmp");
    WriteBmp(art, 200, 100);
    WriteBmp(other, 200, 100);
    Board board;
    QList<Start> starts;
    board.Import(art, [](TForm3& crop) { Crop(crop, 10, 20, 150, 80, 40); });
    // Cancelled with values unlike the first crop, so they would show up in the last import if
    // they had been kept.
    board.Import(
        art, [](TForm3& crop) { Crop(crop, 0, 0, 5, 5, 70); }, false);
    board.Import(other, [&](TForm3& crop) {
        starts << StartOf(crop);
        // Accepted with 60, this is now the last threshold used; the 40 expected below has to come
        // from what was stored for art.bmp.
        crop.Threshold->setValue(60);
    });
    // The same file under another spelling of its path, which still has to find the stored crop.
    board.Import(QDir(dir_.path()).filePath("./art.bmp"),
                 [&](TForm3& crop) { starts << StartOf(crop); });
    QCOMPARE(starts.size(), 2);
    QCOMPARE(starts[0].crop, (QList<int>{0, 0, 199, 99}));
    QCOMPARE(starts[1].crop, (QList<int>{10, 20, 150, 80}));
    QCOMPARE(starts[1].threshold, 40);
    QCOMPARE(board.platine.size(), 3u);
    QCOMPARE(board.platine[2].PixelWidth, 141u);  // the offered crop, taken as it came
}

void CropMemoryTest::changedFileForgetsIt_data() {
    QTest::addColumn<Change>("change");
    // The old crop would still fit into 300 x 100, so it has to be dropped for the changed file,
    // not for its limits.
    QTest::newRow("rewritten larger")
        << Change([](const QString& path) { WriteBmp(path, 300, 100); });
    QTest::newRow("rewritten smaller, same time") << Change([](const QString& path) {
        // Read before the rewrite and put back after it, so the time gives no hint of the change.
        const QDateTime before = QFileInfo(path).lastModified();
        WriteBmp(path, 120, 60);
        Touch(path, before);
    });
    // Set back by an hour: an older time has to count as a change too.
    QTest::newRow("touched") << Change(
        [](const QString& path) { Touch(path, QFileInfo(path).lastModified().addSecs(-3600)); });
    // The same file as before, but the settings hold a crop it cannot have.
    QTest::newRow("crop beyond the picture") << Change([](const QString&) {
        QSettings settings;
        settings.beginGroup(QStringLiteral("crop"));
        // Exactly one file is remembered at this point, so the first group is the right one.
        settings.beginGroup(settings.childGroups().value(0));
        // The picture is 200 wide and ends at column 199, so 200 is one too far.
        settings.setValue(QStringLiteral("right"), 200);
    });
}

void CropMemoryTest::changedFileForgetsIt() {
    QFETCH(Change, change);
    const QString art = dir_.filePath("changed.bmp");
    WriteBmp(art, 200, 100);
    Board board;
    board.Import(art, [](TForm3& crop) { Crop(crop, 10, 20, 150, 80, 40); });
    QCOMPARE(RememberedFiles(), 1);
    change(art);

    QList<Start> starts;
    board.Import(
        art,
        [&](TForm3& crop) {
            starts << StartOf(crop);
            // The entry has to be gone while the dialog is still open. A failed QCOMPARE leaves
            // only this callback, and Import still clicks the dialog shut.
            QCOMPARE(RememberedFiles(), 0);
        },
        false);
    QCOMPARE(starts.size(), 1);
    // The whole picture is expected whatever its new size, for example 0, 0, 299, 99 for 300 x
    // 100.
    QCOMPARE(starts[0].crop,
             (QList<int>{0, 0, starts[0].picture.width() - 1, starts[0].picture.height() - 1}));
}

// A document comes back at the page and resolution it was cropped at, with its crop; chosen
// at another resolution, the crop would not match and is not offered.
void CropMemoryTest::documentKeepsItsRendering() {
    const QString pdf = QStringLiteral(VELTRANO_PICTURE_DATA "/two.pdf");
    Board board;
    QList<Start> starts;
    const auto look = [&](TForm3& crop) { starts << StartOf(crop); };
    board.dialogs.renderAnswers.push_back(picture::RenderChoice{2, 300});
    board.Import(pdf, [&](TForm3& crop) {
        // Recorded before Crop() changes the fields, as the later starts are measured against it.
        look(crop);
        Crop(crop, 5, 6, 70, 80, 55);
    });
    board.Import(pdf, look);  // the rendering question keeps what it is offered
    board.dialogs.renderAnswers.push_back(picture::RenderChoice{2, 600});
    board.Import(pdf, look);
    QCOMPARE(starts.size(), 3);
    QCOMPARE(starts[1].picture, starts[0].picture);
    QCOMPARE(starts[1].crop, (QList<int>{5, 6, 70, 80}));
    QCOMPARE(starts[1].threshold, 55);
    // Twice the resolution doubles both sides of the picture.
    QCOMPARE(starts[2].picture, starts[0].picture * 2);
    // Left and top are enough to tell: 0, 0 differs from the stored 5, 6.
    QCOMPARE(starts[2].crop.mid(0, 2), (QList<int>{0, 0}));
}

VELTRANO_TEST_MAIN(CropMemoryTest)
#include "CropMemoryTest.moc"
