/*
 * Adds a box with an accepting and a rejecting button to a dialog's layout and wires its signals
 * to the dialog.
 */
#include "ui/widgets/DialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace ui {

QDialogButtonBox* AddDialogButtons(QDialog& dialog, QBoxLayout& layout, const QString& okText) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // An empty okText, the default, selects the translated "OK"; a caller's own text is shown as
    // it comes, so it must already be in the interface's language.
    buttons->button(QDialogButtonBox::Ok)
        ->setText(okText.isEmpty() ? QCoreApplication::translate("ui::DialogButtons", "OK")
                                   : okText);
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("ui::DialogButtons", "Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return buttons;
}

}  // namespace ui
