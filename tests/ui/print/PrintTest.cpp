#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "PrintedPage.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "render/PrintPage.h"
#include "support/Pieces.h"
#include "ui/print/Preview.h"
#include "ui/print/PrintCommands.h"
#include "ui/progress/Progress.h"

using namespace model;
using namespace render;
using namespace ui;

namespace {

using printedpage::Run;
using printedpage::Runs;

constexpr double kDotsPerCm = 300.0 / 2.54;

PrintSheet SheetWithOnePiece() {
    PrintSheet sheet;
    sheet.Board1 = {
        testsupport::Piece(testsupport::SolidArt(200, 100, raster::kBlack), 3.0f, 2.0f)};
    sheet.Black2 = true;
    sheet.Title = "Platinen";
    return sheet;
}

// Answers the print dialog with a 300-dpi PDF file of the whole paper and the given copies.
std::function<bool(QPrinter&)> PrintToPdf(const QString& path, int copies) {
    return [path, copies](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(300);
        printer.setFullPage(true);
        printer.setCopyCount(copies);
        return true;
    };
}

struct Fixture {
    QWidget mainWindow;
    TForm2 progress;
    TForm4 preview;
    ScriptedDialogs dialogs;
    PrintCommands commands{mainWindow, dialogs};
};

// Fails on the first step of the renderer, as a printer or memory failure would mid-page.
class FailingProgress final : public ProgressSink {
public:
    int shown = 0;
    void Show() override { ++shown; }
    void Hide() override { --shown; }
    void SetMax(int) override {}
    void SetPosition(int) override {}
    void SetStepText(const std::string&) override {}
    void Step() override { throw std::runtime_error("Printer failure"); }
    void ProcessMessages() override {}
};

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void oneJobHasOnePagePerCopy_data();
    void oneJobHasOnePagePerCopy();
    void printedBoardsMeasureTrueSize();
    void cancelledDialogStartsNoJob();
    void failureAbortsTheJobAndGivesTheWindowBack();
    void previewComposesTheCurrentSheetEachTime();
};

void PrintTest::oneJobHasOnePagePerCopy_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("one copy") << 1;
    QTest::newRow("three copies") << 3;
}

void PrintTest::oneJobHasOnePagePerCopy() {
    QFETCH(int, copies);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    Fixture f;
    f.dialogs.printAnswer = PrintToPdf(pdf, copies);
    f.commands.Print(SheetWithOnePiece(), f.progress);
    QCOMPARE(f.dialogs.printAsks, 1);
    QVERIFY(f.mainWindow.isEnabled());
    QVERIFY(f.progress.isHidden());
    QCOMPARE(f.commands.Printer().copyCount(), copies);  // kept for the next dialog

    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(copies))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Platinen\\n"))),
             qPrintable(info));
    // Every page carries the same sheet: none is blank.
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"),
                                     QStringLiteral("-gray"), pdf, dir.filePath("p")});
    const QStringList pages =
        QDir(dir.path()).entryList({QStringLiteral("p*.pgm")}, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), copies);
    const QImage first(dir.filePath(pages.first()));
    QVERIFY(!first.isNull());
    QVERIFY(Runs(first, true, first.height() / 4).size() >= 2);
    for (const QString& page : pages) {
        QCOMPARE(QImage(dir.filePath(page)), first);
    }
}

void PrintTest::printedBoardsMeasureTrueSize() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    Fixture f;
    f.dialogs.printAnswer = PrintToPdf(pdf, 1);
    f.commands.Print(SheetWithOnePiece(), f.progress);
    // Cairo puts an unscaled image pixel for pixel; poppler's own rasteriser stretches images
    // by a pixel, which would be measured as the program's error.
    Run(QStringLiteral("pdftocairo"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, dir.filePath("r")});
    const QImage page(dir.filePath(QStringLiteral("r.png")));
    QVERIFY(!page.isNull());
    // 2 cm from the paper's top and left edges (0.5 cm beyond the page origin) the cut marks
    // of all passes are crossed; pass 0 runs on the board edges: the middle run of each group
    // of three.
    const QList<double> across = Runs(page, true, static_cast<int>(2.0 * kDotsPerCm));
    QCOMPARE(across.size(), 6);
    const QList<double> down = Runs(page, false, static_cast<int>(2.0 * kDotsPerCm));
    QCOMPARE(down.size(), 12);
    const double sizes[][2] = {
        {across[3] - across[2], 16.0},
        {down[3] - down[2], 10.0},
        {down[9] - down[8], 10.0},
    };
    for (const auto& size : sizes) {
        QVERIFY2(std::abs(size[0] - size[1] * kDotsPerCm) <= 1.0,
                 qPrintable(QStringLiteral("%1 pixels for %2 cm").arg(size[0]).arg(size[1])));
    }
    // The page origin lies 1.5 cm inside the paper's corner, board 1 1 cm further: within two
    // pixels, as Qt's A4 paper of 595 x 842 points is 0.1 mm narrower than the sheet and the
    // mark's position is truncated to a device pixel.
    QVERIFY(std::abs(across[2] - 2.5 * kDotsPerCm) <= 2.0);
    QVERIFY(std::abs(down[2] - 2.5 * kDotsPerCm) <= 2.0);
}

void PrintTest::cancelledDialogStartsNoJob() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    Fixture f;
    f.dialogs.printAnswer = [&](QPrinter& printer) {
        PrintToPdf(pdf, 2)(printer);
        return false;
    };
    f.commands.Print(SheetWithOnePiece(), f.progress);
    QCOMPARE(f.dialogs.printAsks, 1);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(f.commands.Printer().printerState(), QPrinter::Idle);
}

void PrintTest::failureAbortsTheJobAndGivesTheWindowBack() {
    QTemporaryDir dir;
    QWidget mainWindow;
    ScriptedDialogs dialogs;
    FailingProgress progress;
    PrintCommands commands(mainWindow, dialogs);
    dialogs.printAnswer = PrintToPdf(dir.filePath(QStringLiteral("sheet.pdf")), 2);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, commands.Print(SheetWithOnePiece(), progress));
    QVERIFY(mainWindow.isEnabled());
    QCOMPARE(progress.shown, 0);
    QVERIFY(commands.Printer().printerState() != QPrinter::Active);
    QCOMPARE(commands.Printer().copyCount(), 2);
}

void PrintTest::previewComposesTheCurrentSheetEachTime() {
    Fixture f;
    PrintSheet sheet = SheetWithOnePiece();
    // The composer lets events run, so the preview is closed once it really shows.
    QTimer closer;
    connect(&closer, &QTimer::timeout, &f.preview, [&f] {
        if (f.preview.isVisible()) {
            f.preview.accept();
        }
    });
    closer.start(10);
    for (int opening = 0; opening < 2; ++opening) {
        f.commands.Preview(sheet, f.progress, f.preview);
        QVERIFY(f.mainWindow.isEnabled());
        QVERIFY(f.progress.isHidden());
        const raster::Bitmap* shown = f.preview.PageBitmap();
        QVERIFY(shown != nullptr);
        raster::Bitmap expected(2480, 3508, raster::PixelFormat::Mono1);
        raster::Canvas canvas(expected);
        canvas.font.pixelsPerInch = 96;
        NullProgress none;
        PrintPage(canvas, 2480, 3508, 300.0f, 300.0f, sheet, none);
        QVERIFY(*shown == expected);
        sheet.Black1 = true;  // the second opening shows the changed layout
    }
}

VELTRANO_TEST_MAIN(PrintTest)
#include "PrintTest.moc"
