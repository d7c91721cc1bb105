#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "TestMain.h"
#include "ui/print/TPrinterSetupDialog.h"

using namespace ui;

class PrinterSetupDialogTest : public QObject {
    Q_OBJECT
private slots:
    void choosesThePrinterWithoutPrinting();
};

// The dialog is named for what it does, offers no copies or pages, and its OK keeps the chosen
// printer (here the PDF file) for the next job without writing anything.
void PrinterSetupDialogTest::choosesThePrinterWithoutPrinting() {
    QPrinter printer(QPrinter::HighResolution);
    TPrinterSetupDialog dialog(printer);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Drucker einrichten"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QPushButton* accept = buttons->button(QDialogButtonBox::Ok);
    QCOMPARE(accept->text(), QStringLiteral("OK"));
    // The third button opens the options below the printer.
    for (QAbstractButton* button : buttons->buttons()) {
        if (button != accept && button != buttons->button(QDialogButtonBox::Cancel)) {
            button->click();
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            QVERIFY2(!button->text().contains(QStringLiteral("Print")), qPrintable(button->text()));
        }
    }
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    QVERIFY(tabs != nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        QVERIFY(tabs->widget(i)->findChildren<QSpinBox*>().isEmpty());  // no copies, no pages
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("platinen.pdf"));
    // The PDF printer comes last, after the print system's printers.
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    QVERIFY(printers != nullptr);
    printers->setCurrentIndex(printers->count() - 1);
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    QVERIFY(fileName != nullptr && fileName->isEnabled());
    fileName->setText(path);
    accept->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(printer.outputFileName(), path);
    QVERIFY(!QFile::exists(path));
}

VELTRANO_TEST_MAIN(PrinterSetupDialogTest)
#include "PrinterSetupDialogTest.moc"
