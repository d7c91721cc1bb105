/*
 * Drives the sheet export of the main form with scripted dialogs and checks its result, its cancel
 * paths and its error report. For the result, the form and the command line tool each write a
 * sheet from the same layout and the two files are compared. Both sides depend on the printer
 * corrections that init stores, so the tool is pointed at the settings file of this test program.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "ui/Unit1.h"
#include "ui/print/PrinterCorrections.h"

using namespace ui;
using sheetfile::SheetFormat;

// Makes the enum usable as a column of test data; the macro has to stand at global scope.
Q_DECLARE_METATYPE(sheetfile::SheetFormat)

namespace {

// A file that cannot be opened reads as empty, so two missing files would compare equal; the
// caller therefore checks the size as well.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// "Bogen exportieren…" writes the file veltrano-cli sheet writes of the same layout with the same
// choices, byte for byte.
class SheetExportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportIsTheCommandLinesSheet_data();
    void exportIsTheCommandLinesSheet();
    void cancellingAsksNoFurther();
    void aFileThatCannotBeWrittenIsReported();

private:
    // One folder serves all rows, so a later row writes over the files of an earlier one with the
    // same name.
    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

void SheetExportTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    form_->OpenLayoutFile(QStringLiteral(VELTRANO_LAYOUT_DATA "/two.pla"));
    PrinterCorrections::Store(QStringLiteral("Laser"), {1.01f, 0.995f});
    // This name holds a space, an umlaut and a slash, which QSettings takes as a group separator
    // in keys. The factors must still be found under it by both programs.
    PrinterCorrections::Store(QStringLiteral("Büro 2/Ost"), {0.9913f, 1.0042f});
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void SheetExportTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void SheetExportTest::exportIsTheCommandLinesSheet_data() {
    QTest::addColumn<SheetFormat>("format");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("black");
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF, 1200 dpi") << SheetFormat::Pdf << 1200 << "" << false << "sheet.pdf";
    QTest::newRow("PDF, 300 dpi, Laser, black")
        << SheetFormat::Pdf << 300 << "Laser" << true << "sheet.pdf";
    QTest::newRow("PNG, 600 dpi, Laser") << SheetFormat::Png << 600 << "Laser" << false << "s.png";
    QTest::newRow("PDF, 600 dpi, Büro 2/Ost")
        << SheetFormat::Pdf << 600 << "Büro 2/Ost" << false << "b.pdf";
    QTest::newRow("BMP, 300 dpi, black") << SheetFormat::Bmp << 300 << "" << true << "s.bmp";
    // The name's own ending decides the file's form.
    QTest::newRow("PDF chosen, named .png") << SheetFormat::Pdf << 300 << "" << false << "x.png";
}

void SheetExportTest::exportIsTheCommandLinesSheet() {
    QFETCH(SheetFormat, format);
    QFETCH(int, dpi);
    QFETCH(QString, printer);
    QFETCH(bool, black);
    QFETCH(QString, name);
    // Clicking the check box here is the counterpart of passing --black1 to the tool below.
    if (black) {
        form_->SchwarzO->click();
    }
    const QString exported = dir_.filePath(name);
    dialogs_.exportAnswers.push_back(SheetExportChoice{format, dpi, printer});
    dialogs_.fileAnswers.push_back(exported);
    // The scripted dialogs answer at once, so the export has run when the key press returns.
    QTest::keyClick(form_.get(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(dialogs_.exportAsks.size(), std::size_t{1});
    QVERIFY(dialogs_.exportAsks[0].first.contains(QStringLiteral("Laser")));
    QVERIFY(dialogs_.exportAsks[0].first.contains(QStringLiteral("Büro 2/Ost")));
    // The script records the choice before it puts in its own answer, so this is the resolution
    // the form offered, whatever the row picks.
    QCOMPARE(dialogs_.exportAsks[0].second.Dpi, 1200);

    // The tool gets the ending of the row's file name rather than of the chosen format: for
    // "x.png" it writes "wanted.png", although the row chooses PDF.
    const QString wanted = dir_.filePath(QStringLiteral("wanted.") + QFileInfo(name).suffix());
    QStringList arguments{QStringLiteral("sheet"), QStringLiteral(VELTRANO_LAYOUT_DATA "/two.pla"),
                          wanted, QStringLiteral("--dpi"), QString::number(dpi)};
    // The tool reads the factors the window stored, from the same settings file.
    if (!printer.isEmpty()) {
        arguments << QStringLiteral("--printer") << printer;
    }
    if (black) {
        arguments << QStringLiteral("--black1");
    }
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taking the path twice strips the file and the organization's folder:
    // "/tmp/x/Veltrano/Veltrano.conf" gives "/tmp/x", the root under which the tool looks for its
    // settings. The rest of the environment is passed on unchanged.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QFileInfo(QFileInfo(QSettings().fileName()).path()).path());
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(VELTRANO_CLI), arguments);
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray fromWindow = Contents(exported);
    QVERIFY(fromWindow.size() > 100);
    QVERIFY(fromWindow == Contents(wanted));
}

// The first round cancels the export choice, so no file dialog may follow. The second accepts the
// default choice and cancels the file dialog, which leaves one recorded ask to inspect.
void SheetExportTest::cancellingAsksNoFurther() {
    dialogs_.exportAnswers.push_back(std::nullopt);
    form_->Bogenexportieren1->trigger();
    QCOMPARE(dialogs_.fileAsks.size(), std::size_t{0});
    dialogs_.exportAnswers.push_back(SheetExportChoice{});
    dialogs_.fileAnswers.push_back(std::nullopt);
    form_->Bogenexportieren1->trigger();
    QCOMPARE(dialogs_.fileAsks.size(), std::size_t{1});
    QCOMPARE(dialogs_.fileAsks[0].settings.Filter, QStringLiteral("PDF-Dokumente (*.pdf)"));
    // The layout's own name is offered, with the form's ending.
    QCOMPARE(dialogs_.fileAsks[0].settings.FileName,
             QStringLiteral(VELTRANO_LAYOUT_DATA "/two.pdf"));
}

// The failure reaches the error box, as every command's does, and leaves no file behind.
void SheetExportTest::aFileThatCannotBeWrittenIsReported() {
    // The folder "missing" is never created, so the file cannot be written.
    const QString path = dir_.filePath(QStringLiteral("missing/sheet.pdf"));
    dialogs_.exportAnswers.push_back(SheetExportChoice{SheetFormat::Pdf, 300, QString()});
    dialogs_.fileAnswers.push_back(path);
    form_->Bogenexportieren1->trigger();
    QCOMPARE(dialogs_.boxes.size(), std::size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(dialogs_.boxes[0].text, QStringLiteral("Cannot create file ") + path +
                                         QStringLiteral(": der Ordner existiert nicht."));
    QVERIFY(!QFileInfo::exists(path));
    // A failed export must not leave the window locked.
    QVERIFY(form_->isEnabled());
}

VELTRANO_TEST_MAIN(SheetExportTest)
#include "SheetExportTest.moc"
