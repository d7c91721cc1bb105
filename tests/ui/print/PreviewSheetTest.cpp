/*
 * Renders one sample layout along two routes and requires identical bitmaps. One route saves the
 * layout to a file, runs the command-line program on it and reads back its BMP; the other hands an
 * equivalent PrintSheet to PrintCommands::Preview() and takes the page from the preview window.
 * The sheet built here and the arguments passed there must describe the same settings, so a change
 * to one needs the same change to the other.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "io/LayoutFile.h"
#include "model/BoardProcess.h"
#include "raster/Bmp.h"
#include "support/ImageDifference.h"
#include "support/Pieces.h"
#include "ui/print/Preview.h"
#include "ui/print/PrintCommands.h"
#include "ui/progress/Progress.h"

using namespace model;
using namespace render;
using namespace io;
using namespace ui;

namespace {

// Artwork with structure in both directions, so that a shifted, mirrored or turned copy differs.
TPart Piece(int width, int height, float posX, float posY) {
    // Cells of 7 x 5 pixels alternate like a chessboard, and the diagonal x == y is set on top.
    // (7, 0) is clear because 1 + 0 is odd; (5, 5) has the odd sum 0 + 1 but is set as part of the
    // diagonal.
    const auto art = testsupport::MonoArt(
        width, height, [](int x, int y) { return (x / 7 + y / 5) % 2 == 0 || x == y; });
    return testsupport::Piece(art, posX, posY, "art.bmp");
}

// Pieces on both boards, plain and transformed; three texts, one with a non-ASCII letter.
Layout SampleLayout() {
    Layout layout;
    TPart turned = Piece(90, 60, 6.3f, 2.7f);
    turned.Rotate90 = true;
    turned.MirrorH = true;
    turned.ScaleX = 1.5f;
    TPart inverted = Piece(120, 45, 1.1f, 4.2f);
    inverted.Invert = true;
    inverted.MirrorV = true;
    inverted.ResolutionX = 11811;
    layout.PlatineO = {Piece(150, 80, 0.4f, 0.6f), turned};
    layout.PlatineU = {inverted, Piece(64, 64, 9.5f, 3.3f)};
    layout.Title = "Platinen \xc4tzen";  // Windows-1252
    layout.Foot1 = "Oben links";
    layout.Foot2 = "Unten rechts";
    return layout;
}

PrintSheet Sheet(const Layout& layout, bool black1, bool black2) {
    // The initialisers are positional and must follow PrintSheet's member order. The texts repeat
    // those of SampleLayout(), but the title is written directly instead of as a Windows-1252
    // byte, so the file route has to convert that byte to draw the same letter.
    return {layout.PlatineO,  layout.PlatineU, black1,        black2,
            "Platinen Ätzen", "Oben links",    "Unten rechts"};
}

// The sheet as the window makes it after "Toner-Transfer" on both boards, board 1 on top.
PrintSheet TonerSheet(const Layout& layout) {
    PrintSheet sheet = Sheet(layout, false, false);
    sheet.Process1 = sheet.Process2 = Process::TonerTransfer;
    // The sides must agree with the "toner,oben" and "toner,unten" arguments of the test.
    // PresetFor() is dereferenced unchecked, so it has to have a preset for both combinations.
    ApplyPreset(sheet.Board1, *PresetFor(Process::TonerTransfer, Side::Oben));
    ApplyPreset(sheet.Board2, *PresetFor(Process::TonerTransfer, Side::Unten));
    return sheet;
}

}  // namespace

// The command-line sheet at 300 dpi is the preview's page, pixel for pixel.
class PreviewSheetTest : public QObject {
    Q_OBJECT
private slots:
    void commandLineSheetEqualsThePreview_data();
    void commandLineSheetEqualsThePreview();
};

void PreviewSheetTest::commandLineSheetEqualsThePreview_data() {
    QTest::addColumn<bool>("black1");
    QTest::addColumn<bool>("black2");
    QTest::addColumn<bool>("toner");
    // Blackening one board at a time would expose swapped flags, which a row with both set could
    // not.
    QTest::newRow("board 1 black") << true << false << false;
    QTest::newRow("board 2 black") << false << true << false;
    // The tool's presets and registration crosses are the window's.
    QTest::newRow("toner on both sides") << false << false << true;
}

void PreviewSheetTest::commandLineSheetEqualsThePreview() {
    QFETCH(bool, black1);
    QFETCH(bool, black2);
    QFETCH(bool, toner);
    QTemporaryDir dir;
    const Layout layout = SampleLayout();
    const std::string file = dir.filePath(QStringLiteral("sheet.pla")).toStdString();
    NullProgress none;
    SaveLayout(file, layout, none);
    const QString bmp = dir.filePath(QStringLiteral("sheet.bmp"));
    QStringList arguments{QStringLiteral("sheet"), QString::fromStdString(file), bmp,
                          QStringLiteral("--dpi"), QStringLiteral("300")};
    if (black1) {
        arguments << QStringLiteral("--black1");
    }
    if (black2) {
        arguments << QStringLiteral("--black2");
    }
    if (toner) {
        arguments << QStringLiteral("--board1") << QStringLiteral("toner,oben")
                  << QStringLiteral("--board2") << QStringLiteral("toner,unten");
    }
    QProcess cli;
    cli.start(QStringLiteral(VELTRANO_CLI), arguments);
    QVERIFY(cli.waitForFinished(60000));
    // The exit status comes first because an exit code means nothing after a crash.
    QVERIFY2(cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0,
             cli.readAllStandardError().constData());
    const raster::Bitmap sheet = raster::ReadBmpFile(bmp.toStdString());

    QWidget mainWindow;
    TForm2 progress;
    TForm4 preview;
    ScriptedDialogs dialogs;
    PrintCommands commands(mainWindow, dialogs);
    // The composer lets events run, so the preview is closed once it really shows.
    QTimer closer;
    // Preview() doesn't return until the window is closed, so the timer has to be running before
    // the call. It repeats because early ticks can arrive while the page is still being composed
    // and the window is hidden.
    connect(&closer, &QTimer::timeout, &preview, [&preview] {
        if (preview.isVisible()) {
            preview.accept();
        }
    });
    closer.start(10);
    commands.Preview(toner ? TonerSheet(layout) : Sheet(layout, black1, black2), progress, preview);
    const raster::Bitmap* page = preview.PageBitmap();
    QVERIFY(page != nullptr);

    // The format is compared separately, so a different pixel format fails here, before the images
    // are compared.
    QVERIFY(sheet.Format() == page->Format());
    const testsupport::ImageDifference difference = testsupport::CompareImages(sheet, *page);
    QVERIFY2(difference.Same(), difference.Describe().c_str());
}

VELTRANO_TEST_MAIN(PreviewSheetTest)
#include "PreviewSheetTest.moc"
