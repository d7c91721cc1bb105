/*
 * Asks for the page and resolution of a document and hands both back through Choice. The
 * constructor fits the start values to what the document and the resolution list offer, so Choice
 * can read the widgets unchecked.
 */
#include "ui/crop/RenderDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/UiFont.h"

namespace ui {

RenderDialog::RenderDialog(int pageCount, const picture::RenderChoice& start, QWidget* parent)
    : QDialog(parent) {
    setObjectName("RenderDialog");
    setWindowTitle(tr("Dokument einlesen"));
    setFont(UiFont());
    auto* form = new QFormLayout;

    Page = new QSpinBox(this);
    Page->setObjectName("Page");
    Page->setRange(1, std::max(pageCount, 1));
    // Start page 7 of a document of 3 pages becomes 3.
    Page->setValue(std::clamp(start.Page, 1, std::max(pageCount, 1)));
    Page->setSuffix(tr(" von %1").arg(pageCount));
    if (pageCount > 1) {
        form->addRow(tr("Seite"), Page);
    } else {
        // Hidden, the box still holds 1, which Choice returns.
        Page->hide();
    }

    Dpi = new QComboBox(this);
    Dpi->setObjectName("Dpi");
    for (const int dpi : picture::kRenderDpis) {
        Dpi->addItem(tr("%1 dpi").arg(dpi), dpi);
    }
    // findData gives -1 for a resolution not in the list; the first entry is then chosen.
    Dpi->setCurrentIndex(std::max(Dpi->findData(start.Dpi), 0));
    form->addRow(tr("Auflösung"), Dpi);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddDialogButtons(*this, *layout);
}

picture::RenderChoice RenderDialog::Choice() const {
    return {Page->value(), Dpi->currentData().toInt()};
}

}  // namespace ui
