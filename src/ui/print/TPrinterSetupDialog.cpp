#include "ui/print/TPrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

namespace ui {

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QPrintDialog(&printer, parent) {
    setWindowTitle(tr("Drucker einrichten"));
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) {
            accept->setText(tr("OK"));
        }
    }
    // Copies and page ranges belong to a print job; the job's own dialog asks for them. Qt's
    // dialog keeps them on a tab of its options beside the printer's settings.
    if (auto* copies = findChild<QWidget*>(QStringLiteral("copiesTab"))) {
        if (auto* tabs = findChild<QTabWidget*>(QStringLiteral("tabs"))) {
            tabs->removeTab(tabs->indexOf(copies));
        }
    }
}

}  // namespace ui
