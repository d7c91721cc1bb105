/*
 * Imports picture files through PartCommands::AddPart and checks the part that ends up in the
 * TPlatine. Board queues the answers before the call: the file path, a page and resolution for
 * documents, and a timer that edits the crop dialog and presses its button. They have to be queued
 * first, because AddPart asks its questions before it returns. The tests then look at the stored
 * part, the message boxes, the crop dialog's view or the remembered thresholds.
 */
#include <QCheckBox>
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
#include "base/Error.h"
#include "ui/board/PartCommands.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/crop/Cutting.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

namespace {

const QString kData = QStringLiteral(VELTRANO_PICTURE_DATA "/");
// 254 dpi are 254 / 0.0254 = 10000 pixels per metre, the resolution expected for the picture that
// states none.
const QString kNotStated =
    QStringLiteral("Keine Auflösung im Bild gespeichert. Nehme 254 dpi als Auflösung an.");

// One board with "+" wired to scripted dialogs; the crop dialog is answered by a callback.
struct Board {
    // Declared first so that it is destroyed last: list and box are its children but also members,
    // and have to leave their parent before it would delete them.
    QWidget window;
    ScriptedDialogs dialogs;
    FileDialogSettings pictureDialog{QString(), PartCommands::PictureFilter(),
                                     QStringLiteral("bmp"), QString()};
    // Built from the window, the dialogs and the settings, so it has to be declared after them.
    PartCommands commands{window, dialogs, pictureDialog};
    TPlatine platine;
    QListWidget list{&window};
    TPaintBox box{&window};
    int cropShows = 0;

    // Runs edit on the crop dialog once it is up, then presses "Fertig".
    void Import(const QString& path, std::function<void(TForm3&)> edit = {}) {
        dialogs.fileAnswers.push_back(path);
        // Queued before AddPart so that it fires while the crop dialog is up. With the window as
        // context, a timer that has not fired by the time the Board is destroyed is dropped.
        QTimer::singleShot(0, &window, [this, edit] {
            TForm3* crop = commands.CropDialog();
            // Without a visible crop dialog nothing is counted or pressed, so cropShows tells a
            // test whether the dialog appeared.
            if (!crop || !crop->isVisible()) {
                return;
            }
            ++cropShows;
            if (edit) {
                edit(*crop);
            }
            crop->Button1->click();
        });
        commands.AddPart(platine, list, box);
    }
};

// The bounding box of a piece's black pixels; empty when it has none.
QRect BlackBox(const raster::Bitmap& piece) {
    // Uniting a null rectangle with another gives the other one, so the first black pixel starts
    // the box. Pixels from (40, 30) to (139, 89) give a box of 100 by 60.
    QRect box;
    for (int y = 0; y < piece.Height(); ++y) {
        for (int x = 0; x < piece.Width(); ++x) {
            if (piece.Pixel(x, y) == raster::kBlack) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Allows one pixel of rounding on each side. At 600 dpi, for example, an edge 5 mm in falls at
// 118.11, between two pixels.
bool Near(const QRect& got, const QRect& want) {
    return std::abs(got.left() - want.left()) <= 1 && std::abs(got.top() - want.top()) <= 1 &&
           std::abs(got.right() - want.right()) <= 1 && std::abs(got.bottom() - want.bottom()) <= 1;
}

// Right and bottom belong to the crop: 0 to 150 across and 0 to 110 down give a piece of 151 by
// 111.
void CropTo(TForm3& crop, int left, int top, int right, int bottom) {
    crop.CropL->setValue(left);
    crop.CropT->setValue(top);
    crop.CropR->setValue(right);
    crop.CropB->setValue(bottom);
}

}  // namespace

class PictureImportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void everyFormatThroughPlus_data();
    void everyFormatThroughPlus();
    void cancelledRenderingAddsNothing();
    void thresholdMakesThePiece_data();
    void thresholdMakesThePiece();
    void previewShowsTheThreshold();
    void thresholdStartsAsLastChosenPerKind();
    void filterOffersEveryKind();
    void thinGerberApertureIsNamed();
};

// Each case imports as if for the first time: no crop remembered from the case before.
void PictureImportTest::init() {
    // Qt Test calls init before each test function and again before each data row. Clearing
    // removes the remembered thresholds as well.
    QSettings().clear();
}

void PictureImportTest::everyFormatThroughPlus_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("page");  // 0: no document, nothing asked
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("size");
    // In pixels per metre, dpi / 0.0254 rounded: 300 gives 11811, 600 gives 23622 and 1200 gives
    // 47244.
    QTest::addColumn<uint>("resolution");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QRect>("black");
    const QRect rectangle(QPoint(40, 30), QPoint(139, 89));
    QTest::newRow("png 600 dpi") << "rgb600.png" << 0 << 0 << QSize(151, 111) << 23622u << QString()
                                 << rectangle;
    QTest::newRow("png 16-bit grey, no pHYs")
        << "grey16.png" << 0 << 0 << QSize(151, 111) << 10000u << kNotStated << rectangle;
    QTest::newRow("tiff group 4") << "g4-1200.tif" << 0 << 0 << QSize(151, 111) << 47244u
                                  << QString() << rectangle;
    QTest::newRow("bmp") << "rgb600.bmp" << 0 << 0 << QSize(151, 111) << 23622u << QString()
                         << rectangle;
    QTest::newRow("pdf page 2 at 300 dpi")
        << "two.pdf" << 2 << 300 << QSize(600, 450) << 11811u << QString()
        << QRect(QPoint(300, 150), QPoint(449, 299));
    QTest::newRow("svg in mm at 600 dpi")
        << "square-mm.svg" << 1 << 600 << QSize(945, 472) << 23622u << QString()
        << QRect(QPoint(118, 118), QPoint(354, 354));
    // A Gerber file, known by its content: 2 x 1 mm and the 1 mm margin on every side.
    QTest::newRow("gerber at 254 dpi") << "pad-F_Cu.art" << 1 << 254 << QSize(40, 30) << 10000u
                                       << QString() << QRect(QPoint(10, 10), QPoint(29, 19));
}

// Pictures are cropped to their left upper part, which holds the black rectangle alone;
// documents are taken whole.
void PictureImportTest::everyFormatThroughPlus() {
    QFETCH(QString, file);
    QFETCH(int, page);
    QFETCH(int, dpi);
    QFETCH(QSize, size);
    QFETCH(uint, resolution);
    QFETCH(QString, warning);
    QFETCH(QRect, black);
    Board board;
    // An answer is queued just for documents. For a plain picture the question must not come up,
    // which the empty renderAsks list below confirms.
    if (page > 0) {
        board.dialogs.renderAnswers.push_back(picture::RenderChoice{page, dpi});
    }
    board.Import(kData + file, [&](TForm3& crop) {
        if (page == 0) {
            CropTo(crop, 0, 0, 150, 110);
        }
    });
    QCOMPARE(board.cropShows, 1);
    // The 2 for the PDF is not the page chosen: cancelledRenderingAddsNothing expects the same 2
    // although it chooses none.
    QCOMPARE(board.dialogs.renderAsks,
             page == 0 ? std::vector<int>{} : std::vector<int>{file.endsWith("pdf") ? 2 : 1});
    QCOMPARE(int(board.dialogs.boxes.size()), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(board.dialogs.boxes[0].caption, QString("Fehlende Informationen"));
        QCOMPARE(board.dialogs.boxes[0].text, warning);
    }
    QCOMPARE(board.platine.size(), 1u);
    const TPart& part = board.platine[0];
    QCOMPARE(QSize(int(part.PixelWidth), int(part.PixelHeight)), size);
    QCOMPARE(part.ResolutionX, resolution);
    QCOMPARE(part.ResolutionY, resolution);
    QCOMPARE(board.list.item(0)->text(), file);
    const QRect got = BlackBox(*part.Bitmap);
    QVERIFY2(Near(got, black), qPrintable(QStringLiteral("black at %1,%2 to %3,%4")
                                              .arg(got.left())
                                              .arg(got.top())
                                              .arg(got.right())
                                              .arg(got.bottom())));
}

// A Gerber aperture too thin for the chosen resolution is named before the crop dialog shows.
void PictureImportTest::thinGerberApertureIsNamed() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("thin.gbr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Coordinates are millimetres with six decimals, so X5000000 is 5 mm: one stroke drawn with a
    // round aperture of 0.08 mm.
    file.write("%FSLAX26Y26*%\n%MOMM*%\n%ADD10C,0.08*%\nD10*\nX0Y0D02*\nX5000000Y0D01*\nM02*\n");
    // Closing writes out the buffered text before the import opens the file.
    file.close();
    // 0.08 mm are 0.08 / 25.4 * 300 = 0.94 pixels at 300 dpi, below the limit of 1.5, but 1.89
    // pixels at 600 dpi. A new Board per round keeps the message boxes of the two imports apart.
    for (const int dpi : {300, 600}) {
        Board board;
        board.dialogs.renderAnswers.push_back(picture::RenderChoice{1, dpi});
        board.Import(path);
        QCOMPARE(board.cropShows, 1);
        QCOMPARE(board.platine.size(), 1u);
        if (dpi == 600) {
            QCOMPARE(board.dialogs.boxes.size(), 0u);
            continue;
        }
        QCOMPARE(board.dialogs.boxes.size(), 1u);
        QCOMPARE(board.dialogs.boxes[0].caption, QString("Hinweis"));
        QCOMPARE(board.dialogs.boxes[0].text,
                 QString("Die schmalste Blende (0,080 mm) ist bei 300 dpi schmaler als 1,5 "
                         "Bildpunkte und übersteht das Drucken vielleicht nicht."));
    }
}

void PictureImportTest::cancelledRenderingAddsNothing() {
    Board board;
    // An empty answer stands for a cancelled question about page and resolution. The import then
    // ends before the crop dialog and leaves board and list empty.
    board.dialogs.renderAnswers.push_back(std::nullopt);
    board.Import(kData + "two.pdf");
    QCOMPARE(board.dialogs.renderAsks, std::vector<int>{2});
    QCOMPARE(board.cropShows, 0);
    QVERIFY(board.platine.empty());
    QCOMPARE(board.list.count(), 0);
}

void PictureImportTest::thresholdMakesThePiece_data() {
    QTest::addColumn<QRect>("block");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("black");
    const QRect grey(QPoint(200, 120), QPoint(259, 169));     // 127: 49.8 %
    const QRect nearWhite(QPoint(160, 30), QPoint(189, 59));  // 254: 99.6 %
    // A pixel turns black when its brightness in percent is below the threshold: 49.8 is not below
    // 49 but is below 50. In the same way 99.6 turns black at 100 and stays white at 99.
    QTest::newRow("grey at 49") << grey << 49 << false;
    QTest::newRow("grey at 50") << grey << 50 << true;
    QTest::newRow("near white at 100") << nearWhite << 100 << true;
    QTest::newRow("near white at 99") << nearWhite << 99 << false;
}

void PictureImportTest::thresholdMakesThePiece() {
    QFETCH(QRect, block);
    QFETCH(int, threshold);
    QFETCH(bool, black);
    Board board;
    board.Import(kData + "rgb600.png", [&](TForm3& crop) {
        CropTo(crop, block.left(), block.top(), block.right(), block.bottom());
        crop.Threshold->setValue(threshold);
    });
    QCOMPARE(board.platine.size(), 1u);
    const raster::Bitmap& piece = *board.platine[0].Bitmap;
    // The crop is exactly the block, so the piece is either black all over or has no black, for
    // which BlackBox returns a null rectangle.
    QCOMPARE(BlackBox(piece), black ? QRect(QPoint(0, 0), block.size()) : QRect());
}

// The near-white block lies at picture (160..189, 30..59), shown at view (210..239, 130..159):
// the 300 x 200 picture is centred in the 400 x 400 view.
void PictureImportTest::previewShowsTheThreshold() {
    Board board;
    QList<QColor> seen;
    board.Import(kData + "rgb600.png", [&](TForm3& crop) {
        // View (220, 140) is picture (170, 40), inside the block. Each call paints the view anew,
        // so it sees the latest setting.
        const auto probe = [&] { return crop.PaintBox1->grab().toImage().pixelColor(220, 140); };
        crop.Threshold->setValue(100);
        seen << probe();
        crop.MonoPreview->setChecked(true);
        seen << probe();
        crop.Threshold->setValue(99);
        seen << probe();
        crop.MonoPreview->setChecked(false);
        seen << probe();
    });
    // Compared after the import, because QCOMPARE inside the callback would return from the
    // callback alone. The threshold by itself leaves the colours as they are; with the preview on,
    // 254 shows black at 100 and white at 99.
    QCOMPARE(seen, (QList<QColor>{QColor(0xFE, 0xFE, 0xFE), Qt::black, Qt::white,
                                  QColor(0xFE, 0xFE, 0xFE)}));
}

// PNG, TIFF, JPEG, PDF and SVG start at 50 %, BMP at 100 %; afterwards each kind starts at the
// threshold last chosen for it, also in a later session.
void PictureImportTest::thresholdStartsAsLastChosenPerKind() {
    QSettings().remove(QStringLiteral("threshold"));
    Board board;
    QList<int> shown;
    // A negative choose accepts the threshold as the dialog shows it; otherwise the new value is
    // set after the shown one was noted.
    const auto importAt = [&](const QString& name, int choose) {
        board.Import(kData + name, [&](TForm3& crop) {
            shown << crop.Threshold->value();
            if (choose >= 0) {
                crop.Threshold->setValue(choose);
            }
        });
    };
    board.dialogs.renderAnswers.push_back(picture::RenderChoice{1, 72});
    importAt("two.pdf", -1);
    board.dialogs.renderAnswers.push_back(picture::RenderChoice{1, 72});
    importAt("square-mm.svg", -1);
    importAt("grey300.jpg", -1);
    importAt("g4-1200.tif", -1);
    importAt("rgb600.bmp", -1);
    importAt("rgb600.png", 70);
    importAt("rgb600.png", -1);
    importAt("rgb600.bmp", 90);
    importAt("rgb600.bmp", -1);
    importAt("grey16.png", -1);
    // BMP shows 100 until 90 is chosen, then 90. The final 70 comes from another PNG file than the
    // one it was chosen for, so the value belongs to the kind and not to the file.
    QCOMPARE(shown, (QList<int>{50, 50, 50, 50, 100, 50, 70, 100, 90, 70}));
    QCOMPARE(QSettings().value(QStringLiteral("threshold/png")).toInt(), 70);
}

void PictureImportTest::filterOffersEveryKind() {
    // Qt separates the entries of a file filter with two semicolons.
    const QStringList filters = PartCommands::PictureFilter().split(QStringLiteral(";;"));
    const QString gerber =
        "*.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.top *.bot *.drl *.xln "
        "*.drd *.exc *.txt";
    // The Gerber patterns have to appear in the combined entry as well as in their own, so a new
    // extension changes the shared string and with it both checks.
    QCOMPARE(filters.first(),
             "Alle Vorlagen (*.bmp *.png *.tif *.tiff *.jpg *.jpeg *.pdf *.svg "
             "*.svgz " +
                 gerber + ")");
    QCOMPARE(filters[6], "Gerber- und Bohrdateien (" + gerber + ")");
    QCOMPARE(filters.last(), QString("Alle Dateien (*)"));
    QCOMPARE(filters.size(), 9);
}

VELTRANO_TEST_MAIN(PictureImportTest)
#include "PictureImportTest.moc"
