/*
 * Follows a printer correction from the measured ruler to the scaled sheet: the dialog turns two
 * lengths into factors, the factors are stored under the printer's name, and later prints scale by
 * them. The dialog and storage tests call those classes directly. The command tests let
 * ScriptedDialogs callbacks play the user, print into a temporary PDF and examine it with
 * Poppler's command-line tools. All tests share the application's QSettings and the default
 * locale, so init() clears the former before each test and cleanup() restores the latter
 * afterwards.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cmath>

#include "PrintedPage.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "model/ProgressSink.h"
#include "ui/print/CalibrationDialog.h"
#include "ui/print/PrintCommands.h"
#include "ui/print/PrinterCorrections.h"

using namespace ui;

namespace {

using printedpage::Run;
using printedpage::Runs;

using Choice = CalibrationAnswer::Choice;

// Builds the scripted answer to the print dialog, where true means accepted. The path is captured
// by value because the callback runs later, inside Print() or Calibrate(). The 300 dpi must equal
// the resolution in MeasuredBoard(), and full-page mode puts the origin at the paper's corner
// instead of inside the margins.
std::function<bool(QPrinter&)> PrintToPdf(const QString& path) {
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(300);
        printer.setFullPage(true);
        return true;
    };
}

// Board 1's width and height in cm as its pass-0 cut marks show them on a 300-dpi PDF.
QSizeF MeasuredBoard(const QString& pdf, const QString& folder) {
    // Rasterising at the PDF's own 300 dpi makes one image pixel one device pixel. With
    // -singlefile the tool adds no page number, so the output is exactly r.png.
    Run(QStringLiteral("pdftocairo"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, folder + "/r"});
    const QImage page(folder + QStringLiteral("/r.png"));
    // 300 / 2.54 is about 118.11 pixels per cm, so both scans below run at pixel 236, 2 cm in from
    // the paper's edge.
    const double dot = 300.0 / 2.54;
    const QList<double> across = Runs(page, true, static_cast<int>(2.0 * dot));
    const QList<double> down = Runs(page, false, static_cast<int>(2.0 * dot));
    // With any other count the fixed indices below would pick the wrong marks. The empty QSizeF is
    // -1 x -1, far outside the callers' tolerances, so their size checks fail.
    if (across.size() != 6 || down.size() != 12) {
        return {};
    }
    return {(across[3] - across[2]) / dot, (down[3] - down[2]) / dot};
}

struct Fixture {
    QMainWindow mainWindow;
    model::NullProgress progress;
    ScriptedDialogs dialogs;
    // Declared last because its initialiser uses mainWindow and dialogs, which must be constructed
    // before it and destroyed after it.
    PrintCommands commands{mainWindow, dialogs};
};

// Bypasses PrinterCorrections::Store() so that a test can plant values of any type or range; group
// and key names must match what Load() reads. A slash in the name would open a nested group, so
// pass plain names such as "PDF".
void WriteRawFactors(const QString& printer, const QVariant& x, const QVariant& y) {
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrinterCorrection/") + printer);
    settings.setValue(QStringLiteral("X"), x);
    settings.setValue(QStringLiteral("Y"), y);
}

}  // namespace

class CalibrationTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogReadsAndShowsTheLocalesNumbers_data();
    void dialogReadsAndShowsTheLocalesNumbers();
    void dialogRefusesWhatNoPrinterDoes_data();
    void dialogRefusesWhatNoPrinterDoes();
    void dialogResets();
    void eachPrinterKeepsItsOwnFactors();
    void damagedFactorsAreNone_data();
    void damagedFactorsAreNone();
    void calibratingPrintsThePageAndStoresTheAnswer();
    void cancellingStoresNothing();
    void printingAppliesTheChosenPrintersFactors();
    void damagedFactorsPrintUncorrectedAndAreReportedOnce();
};

void CalibrationTest::init() {
    QSettings().clear();
}

void CalibrationTest::cleanup() {
    // Runs even when a failed check has made the test return early, so a German default can't leak
    // into later tests.
    QLocale::setDefault(QLocale::system());
}

void CalibrationTest::dialogReadsAndShowsTheLocalesNumbers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("defaultX");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("factors");
    QTest::addColumn<QString>("ones");
    // 180 / 181.2 = 0.99338 shows as 0,9934 and 270 / 269.1 = 1.00334 as 1,0033.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "180,0"
                            << "181,2"
                            << "269,1" << QStringLiteral("X 0,9934 \u00b7 Y 1,0033")
                            << QStringLiteral("X 1,0000 \u00b7 Y 1,0000");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "180.0"
                             << "181.2"
                             << "269.1" << QStringLiteral("X 0.9934 \u00b7 Y 1.0033")
                             << QStringLiteral("X 1.0000 \u00b7 Y 1.0000");
}

void CalibrationTest::dialogReadsAndShowsTheLocalesNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(QString, defaultX);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, factors);
    QFETCH(QString, ones);
    // Set before the dialog is built, because the fields already hold formatted numbers after
    // construction.
    QLocale::setDefault(locale);
    ScriptedDialogs dialogs;
    CalibrationDialog dialog(dialogs, QStringLiteral("Laser"), {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Drucker kalibrieren"));
    QCOMPARE(dialog.MeasuredX->text(), defaultX);
    QCOMPARE(dialog.Factors->text(), ones);
    dialog.MeasuredX->setText(x);
    dialog.MeasuredY->setText(y);
    QCOMPARE(dialog.Factors->text(), factors);
    dialog.Apply->click();
    QCOMPARE(dialog.Answer().choice, Choice::Apply);
    // The factor is nominal length / measured length, so a ruler printed too long gives a factor
    // below 1. QCOMPARE allows floats a small relative tolerance.
    QCOMPARE(dialog.Answer().correction.x, static_cast<float>(180.0 / 181.2f));
    QCOMPARE(dialog.Answer().correction.y, static_cast<float>(270.0 / 269.1f));
    QVERIFY(dialogs.boxes.empty());
}

void CalibrationTest::dialogRefusesWhatNoPrinterDoes_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // Each row spoils one field and leaves the other at its nominal length, so the refusal must
    // come from the spoiled one. 180 / 150 = 1.2 and 270 / 310 = 0.871 are both more than 10 %
    // away from 1.
    QTest::newRow("fit to page") << "150,0"
                                 << "270";
    QTest::newRow("far too long") << "180"
                                  << "310";
    QTest::newRow("not a number") << "abc"
                                  << "270";
    QTest::newRow("zero") << "0"
                          << "270";
    QTest::newRow("empty") << "180"
                           << "";
}

void CalibrationTest::dialogRefusesWhatNoPrinterDoes() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ScriptedDialogs dialogs;
    CalibrationDialog dialog(dialogs, QStringLiteral("Laser"), {});
    dialog.MeasuredX->setText(x);
    dialog.MeasuredY->setText(y);
    dialog.Apply->click();
    // A refused Apply must look like a cancelled dialog to the caller, with one error box as the
    // only trace.
    QCOMPARE(dialog.Answer().choice, Choice::Cancelled);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
    QCOMPARE(dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(dialogs.boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(dialogs.boxes[0].caption, QStringLiteral("Drucker kalibrieren"));
}

void CalibrationTest::dialogResets() {
    ScriptedDialogs dialogs;
    CalibrationDialog dialog(dialogs, QStringLiteral("Laser"), {{1.01f, 0.99f}, false});
    QVERIFY(dialog.StoredFactors->text().contains(FactorsText({1.01f, 0.99f})));
    dialog.Reset->click();
    // Reset ends as Accepted, so result() alone doesn't say that the factors are to be dropped;
    // the choice does.
    QCOMPARE(dialog.Answer().choice, Choice::Reset);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
}

void CalibrationTest::eachPrinterKeepsItsOwnFactors() {
    // QSettings treats a slash as a group separator, so this name used unescaped as a key would
    // put "Büro 2" under "Laser".
    const QString laser = QStringLiteral("Laser/Büro 2");  // any character may be in a name
    const QString ink = QStringLiteral("Tinte");
    PrinterCorrections::Store(laser, {1.0042f, 0.9987f});
    PrinterCorrections::Store(ink, {0.95f, 1.05f});
    QCOMPARE(PrinterCorrections::Load(laser).correction.x, 1.0042f);
    QCOMPARE(PrinterCorrections::Load(laser).correction.y, 0.9987f);
    QCOMPARE(PrinterCorrections::Load(ink).correction.x, 0.95f);
    PrinterCorrections::Reset(laser);
    QCOMPARE(PrinterCorrections::Load(laser).correction.x, 1.0f);
    // With both factors gone the printer simply has no correction. That isn't damage, unlike a
    // single missing factor in damagedFactorsAreNone_data().
    QVERIFY(!PrinterCorrections::Load(laser).damaged);
    QCOMPARE(PrinterCorrections::Load(ink).correction.y, 1.05f);
    QCOMPARE(PrinterCorrections::Load(QStringLiteral("Büro")).correction.x, 1.0f);
}

void CalibrationTest::damagedFactorsAreNone_data() {
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << QVariant(1.0);
    // Qt's string-to-number conversion accepts "nan", so a successful conversion alone doesn't
    // make a factor usable.
    QTest::newRow("NaN") << QVariant(1.0) << QVariant(QStringLiteral("nan"));
    QTest::newRow("zero") << QVariant(0) << QVariant(1.0);
    QTest::newRow("five") << QVariant(1.0) << QVariant(5.0);
    // Together with the 1.05 that eachPrinterKeepsItsOwnFactors() reads back, this places the
    // upper limit between 1.05 and 1.1001.
    QTest::newRow("just outside") << QVariant(1.1001) << QVariant(1.0);
    // An invalid QVariant plays the absent factor. X is acceptable by itself here, yet must be
    // dropped along with it.
    QTest::newRow("one missing") << QVariant(1.01) << QVariant();
}

void CalibrationTest::damagedFactorsAreNone() {
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    WriteRawFactors(QStringLiteral("Laser"), x, y);
    const StoredCorrection stored = PrinterCorrections::Load(QStringLiteral("Laser"));
    QVERIFY(stored.damaged);
    QCOMPARE(stored.correction.x, 1.0f);
    QCOMPARE(stored.correction.y, 1.0f);
}

void CalibrationTest::calibratingPrintsThePageAndStoresTheAnswer() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("calibration.pdf"));
    Fixture f;
    f.dialogs.printAnswer = PrintToPdf(pdf);
    QString asked;
    f.dialogs.calibrationAnswer = [&](const QString& printer, const StoredCorrection&) {
        asked = printer;
        return CalibrationAnswer{Choice::Apply, {1.01f, 0.99f}};
    };
    f.commands.Calibrate();
    QCOMPARE(asked, QStringLiteral("PDF"));
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Kalibrierseite\\n"))),
             qPrintable(info));
    QCOMPARE(PrinterCorrections::Load(QStringLiteral("PDF")).correction.x, 1.01f);
    QCOMPARE(PrinterCorrections::Load(QStringLiteral("PDF")).correction.y, 0.99f);
    QVERIFY(f.mainWindow.statusBar()->currentMessage().contains(QStringLiteral("PDF")));
}

void CalibrationTest::cancellingStoresNothing() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("calibration.pdf"));
    Fixture f;
    PrinterCorrections::Store(QStringLiteral("PDF"), {1.02f, 1.0f});
    // Sets the printer up completely before declining, so that a file would appear if a job were
    // started despite the refusal.
    f.dialogs.printAnswer = [&](QPrinter& printer) {
        PrintToPdf(pdf)(printer);
        return false;
    };
    f.commands.Calibrate();
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(f.dialogs.calibrationAsks, 0);

    f.dialogs.printAnswer = PrintToPdf(pdf);
    f.commands.Calibrate();  // the calibration dialog is cancelled
    QCOMPARE(f.dialogs.calibrationAsks, 1);
    QCOMPARE(PrinterCorrections::Load(QStringLiteral("PDF")).correction.x, 1.02f);
}

// The stored factors of the printer chosen in the dialog scale the printed boards exactly:
// 16 cm x 10 cm become 16.16 cm x 9.90 cm, within a device pixel.
void CalibrationTest::printingAppliesTheChosenPrintersFactors() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    Fixture f;
    PrinterCorrections::Store(QStringLiteral("PDF"), {1.01f, 0.99f});
    // The second printer is a decoy: its 0.95, applied by mistake, would give 15.2 cm x 9.5 cm.
    PrinterCorrections::Store(QStringLiteral("Laser"), {0.95f, 0.95f});
    f.dialogs.printAnswer = PrintToPdf(pdf);
    // An empty sheet is enough, since the cut marks are printed without any pieces.
    f.commands.Print(render::PrintSheet{}, f.progress);
    const QSizeF board = MeasuredBoard(pdf, dir.path());
    // One device pixel is about 0.0085 cm. An uncorrected board of 16 cm would miss 16.16 cm by
    // some 19 pixels.
    const double pixel = 2.54 / 300;
    QVERIFY2(std::abs(board.width() - 16.16) <= pixel, qPrintable(QString::number(board.width())));
    QVERIFY2(std::abs(board.height() - 9.90) <= pixel, qPrintable(QString::number(board.height())));
    QCOMPARE(
        f.mainWindow.statusBar()->currentMessage(),
        QStringLiteral("Korrektur für den Drucker „PDF“ aktiv: ") + FactorsText({1.01f, 0.99f}));
}

void CalibrationTest::damagedFactorsPrintUncorrectedAndAreReportedOnce() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    Fixture f;
    WriteRawFactors(QStringLiteral("PDF"), QStringLiteral("1,01"), 5.0);
    f.dialogs.printAnswer = PrintToPdf(pdf);
    f.commands.Print(render::PrintSheet{}, f.progress);
    // This print goes through the same PrintCommands and must not warn again. It also writes to
    // the same path, so the size measured below is that of the second print.
    f.commands.Print(render::PrintSheet{}, f.progress);
    QCOMPARE(f.dialogs.boxes.size(), std::size_t{1});
    QCOMPARE(f.dialogs.boxes[0].kind, QStringLiteral("warning"));
    QVERIFY(f.dialogs.boxes[0].text.contains(QStringLiteral("„PDF“")));
    const QSizeF board = MeasuredBoard(pdf, dir.path());
    const double pixel = 2.54 / 300;
    QVERIFY(std::abs(board.width() - 16.0) <= pixel);
    QVERIFY(std::abs(board.height() - 10.0) <= pixel);
}

VELTRANO_TEST_MAIN(CalibrationTest)
#include "CalibrationTest.moc"
