// Prints through a real print system: the private CUPS daemon that the test command starts (the
// ctest fixture "cups"), whose queue captures the PostScript its filters make. Ghostscript
// rasterises that at the resolution the printer object composed the page at, and the boards and
// rulers are measured on it to the device pixel.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>

#include "PrintedPage.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "model/ProgressSink.h"
#include "render/CalibrationPage.h"
#include "ui/print/PrintCommands.h"
#include "ui/print/PrinterCorrections.h"

using namespace ui;

namespace {

using printedpage::Runs;

const QString kQueue = QStringLiteral("veltrano-qt");

QString CapturedFile() {
    return qEnvironmentVariable("VELTRANO_CUPS_OUT") + QStringLiteral("/veltrano-qt.ps");
}

bool RunQuietly(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        return false;
    }
    if (output != nullptr) {
        *output = QString::fromUtf8(process.readAllStandardOutput());
    }
    return true;
}

// Waits until the queue has no job left, then rasterises what it captured.
QImage PrintedPage(const QString& folder, int dpi) {
    for (int i = 0; i < 600; ++i) {
        QString jobs;
        if (RunQuietly(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}, &jobs) &&
            jobs.trimmed().isEmpty()) {
            break;
        }
        QThread::msleep(100);
    }
    const QString raster = folder + QStringLiteral("/page.pbm");
    if (!RunQuietly(
            QStringLiteral("gs"),
            {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
             QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pbmraw"),
             QStringLiteral("-r%1").arg(dpi), QStringLiteral("-o"), raster, CapturedFile()})) {
        return {};
    }
    return QImage(raster);
}

// The first dark pixel along a row or a column.
int FirstDark(const QImage& image, bool row, int at) {
    const int length = row ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        if (qGray(row ? image.pixel(i, at) : image.pixel(at, i)) < 128) {
            return i;
        }
    }
    return -1;
}

struct Fixture {
    QWidget mainWindow;
    model::NullProgress progress;
    ScriptedDialogs dialogs;
    PrintCommands commands{mainWindow, dialogs};
    Fixture() {
        dialogs.printAnswer = [](QPrinter& printer) {
            printer.setPrinterName(kQueue);
            return printer.printerName() == kQueue;
        };
    }
};

}  // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void boardsPrintAtTrueSizeOrScaledByTheFactors_data();
    void boardsPrintAtTrueSizeOrScaledByTheFactors();
    void calibrationRulersPrintAtTrueLength();
};

void CupsPrintTest::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("CUPS_SERVER"), "run through ctest, which starts cupsd");
    // A page at the printer's resolution is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
}

void CupsPrintTest::init() {
    QSettings().clear();
    QFile::resize(CapturedFile(), 0);
}

void CupsPrintTest::boardsPrintAtTrueSizeOrScaledByTheFactors_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::newRow("no correction") << 1.0f << 1.0f;
    QTest::newRow("1.0100 x 0.9900") << 1.01f << 0.99f;
}

void CupsPrintTest::boardsPrintAtTrueSizeOrScaledByTheFactors() {
    QFETCH(float, x);
    QFETCH(float, y);
    if (x != 1.0f || y != 1.0f) {
        PrinterCorrections::Store(kQueue, {x, y});
    }
    Fixture f;
    f.commands.Print(render::PrintSheet{}, f.progress);
    const int dpi = f.commands.Printer().logicalDpiX();
    QCOMPARE(f.commands.Printer().logicalDpiY(), dpi);
    const double dotsPerCm = dpi / 2.54;
    QTemporaryDir dir;
    const QImage page = PrintedPage(dir.path(), dpi);
    QVERIFY(!page.isNull());
    // 2 cm from the paper's top and left edges the marks of both boards are crossed; the middle
    // one of each three (pass 0) lies on a board edge.
    const QList<double> across = Runs(page, true, static_cast<int>(2.0 * dotsPerCm));
    const QList<double> down = Runs(page, false, static_cast<int>(2.0 * dotsPerCm));
    QCOMPARE(across.size(), 6);
    QCOMPARE(down.size(), 12);
    const double sizes[][2] = {
        {across[3] - across[2], 16.0 * x},
        {down[3] - down[2], 10.0 * y},
        {down[9] - down[8], 10.0 * y},
    };
    for (const auto& size : sizes) {
        QVERIFY2(std::abs(size[0] - size[1] * dotsPerCm) <= 1.0,
                 qPrintable(QStringLiteral("%1 pixels for %2 cm").arg(size[0]).arg(size[1])));
    }
}

// The rulers measure 180 mm and 270 mm from the zero's tick to the last, within a device pixel.
void CupsPrintTest::calibrationRulersPrintAtTrueLength() {
    Fixture f;
    f.dialogs.calibrationAnswer = [](const QString& printer, const StoredCorrection&) {
        return CalibrationAnswer{printer == kQueue ? CalibrationAnswer::Choice::Apply
                                                   : CalibrationAnswer::Choice::Cancelled,
                                 {1.002f, 0.998f}};
    };
    f.commands.Calibrate();
    QCOMPARE(PrinterCorrections::Load(kQueue).correction.x, 1.002f);
    const int dpi = f.commands.Printer().logicalDpiX();
    const double dotsPerCm = dpi / 2.54;
    QTemporaryDir dir;
    const QImage page = PrintedPage(dir.path(), dpi);
    QVERIFY(!page.isNull());
    // The rulers' lines: the first ink 4 cm from the paper's left edge, and 4 cm from its top.
    // Half a millimetre beside each line every tick is crossed.
    const int probe = static_cast<int>(4.0 * dotsPerCm);
    const int rowLine = FirstDark(page, false, probe);
    const int columnLine = FirstDark(page, true, probe);
    QVERIFY(rowLine > 0 && columnLine > 0);
    const int halfMm = static_cast<int>(dotsPerCm / 20.0);
    const QList<double> across = Runs(page, true, rowLine + halfMm);
    const QList<double> down = Runs(page, false, columnLine + halfMm);
    QCOMPARE(across.size(), render::kAcrossRulerMm + 1);
    QCOMPARE(down.size(), render::kDownRulerMm + 1);
    const double lengths[][2] = {
        {across.last() - across.first(), 18.0},
        {down.last() - down.first(), 27.0},
    };
    for (const auto& length : lengths) {
        QVERIFY2(std::abs(length[0] - length[1] * dotsPerCm) <= 1.0,
                 qPrintable(QStringLiteral("%1 pixels for %2 cm").arg(length[0]).arg(length[1])));
    }
}

VELTRANO_TEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
