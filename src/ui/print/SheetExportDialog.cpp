/*
 * Builds a form of three combo boxes in which each item carries its value as item data beside the
 * visible label. The starting choice selects items by that data, and the result is read back from
 * it, so translated labels never affect the outcome. A starting value that is not offered falls
 * back to a fixed item.
 */
#include "ui/print/SheetExportDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/UiFont.h"

namespace ui {

namespace {

// The resolutions offered, as for a document page the import renders.
constexpr int kExportDpis[] = {300, 600, 1200, 2400};

QComboBox* NamedCombo(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

}  // namespace

SheetExportDialog::SheetExportDialog(const QStringList& printers, const SheetExportChoice& start,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName("SheetExportDialog");
    setWindowTitle(tr("Bogen exportieren"));
    setFont(UiFont());
    // The three boxes must exist before the form rows below take their pointers.
    CreateFormat(start);
    CreateDpi(start);
    CreatePrinter(printers, start);

    auto* form = new QFormLayout;
    form->addRow(tr("Dateiformat"), Format);
    form->addRow(tr("Auflösung"), Dpi);
    form->addRow(tr("Druckerkorrektur"), Printer);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddDialogButtons(*this, *layout, tr("Exportieren …"));
}

void SheetExportDialog::CreateFormat(const SheetExportChoice& start) {
    using sheetfile::SheetFormat;
    Format = NamedCombo("Format", this);
    Format->addItem(tr("PDF-Dokument"), static_cast<int>(SheetFormat::Pdf));
    Format->addItem(tr("PNG-Bild (1 Bit)"), static_cast<int>(SheetFormat::Png));
    Format->addItem(tr("BMP-Bild (1 Bit)"), static_cast<int>(SheetFormat::Bmp));
    // An unknown format gives index -1, which is raised to 0, the PDF item.
    Format->setCurrentIndex(std::max(Format->findData(static_cast<int>(start.Format)), 0));
}

void SheetExportDialog::CreateDpi(const SheetExportChoice& start) {
    Dpi = NamedCombo("Dpi", this);
    for (const int dpi : kExportDpis) {
        Dpi->addItem(tr("%1 dpi").arg(dpi), dpi);
    }
    const int asked = Dpi->findData(start.Dpi);
    // A resolution outside the list selects 1200: asked for 450, the search gives -1 and the box
    // shows 1200 dpi. That value must therefore stay in the list.
    Dpi->setCurrentIndex(asked >= 0 ? asked : Dpi->findData(1200));
}

void SheetExportDialog::CreatePrinter(const QStringList& printers, const SheetExportChoice& start) {
    Printer = NamedCombo("Printer", this);
    // This item must stay first, because a printer missing from the list falls back to index 0 and
    // so to no correction.
    Printer->addItem(tr("Keine"), QString());
    for (const QString& printer : printers) {
        Printer->addItem(printer, printer);
    }
    Printer->setCurrentIndex(std::max(Printer->findData(start.Printer), 0));
}

SheetExportChoice SheetExportDialog::Choice() const {
    // The format comes back by a cast from the number stored with its item, so items must be added
    // with values of the enumeration.
    return {static_cast<sheetfile::SheetFormat>(Format->currentData().toInt()),
            Dpi->currentData().toInt(), Printer->currentData().toString()};
}

}  // namespace ui
