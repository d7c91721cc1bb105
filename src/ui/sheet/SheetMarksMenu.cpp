/*
 * Adds two check items to a menu and lets the items themselves hold the current choice. Each
 * starts from its settings key and writes every change back there, whether the user or the program
 * made it.
 */
#include "ui/sheet/SheetMarksMenu.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace ui {

namespace {

const QString kProofMarksKey = QStringLiteral("Sheet/ProofMarks");
const QString kRegistrationKey = QStringLiteral("Sheet/Registration");

// A stored value other than a plain true or false counts as not stored.
bool Stored(const QString& key, bool fallback) {
    const QString text = QSettings().value(key).toString();
    if (text == QStringLiteral("true")) {
        return true;
    }
    return text == QStringLiteral("false") ? false : fallback;
}

QAction* CheckItem(QMenu& menu, const QString& text, const char* name, const QString& key,
                   bool fallback) {
    QAction* item = menu.addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    // Set before the connection below, so that applying the stored value or the fallback does not
    // write it back.
    item->setChecked(Stored(key, fallback));
    // The key is captured by copy because the handler outlives this call.
    QObject::connect(item, &QAction::toggled, item,
                     [key](bool on) { QSettings().setValue(key, on); });
    return item;
}

}  // namespace

SheetMarksMenu::SheetMarksMenu(QMenu& menu) {
    menu.addSeparator();
    ProofMarksItem =
        CheckItem(menu, tr("&Prüfmarken drucken"), "ProofMarks", kProofMarksKey, false);
    RegistrationItem =
        CheckItem(menu, tr("Pass&kreuze drucken"), "Registration", kRegistrationKey, true);
}

bool SheetMarksMenu::ProofMarks() const {
    return ProofMarksItem->isChecked();
}

void SheetMarksMenu::SetProofMarks(bool on) {
    // If this changes the item, the new value also becomes the stored one for the next start.
    ProofMarksItem->setChecked(on);
}

bool SheetMarksMenu::Registration() const {
    return RegistrationItem->isChecked();
}

}  // namespace ui
