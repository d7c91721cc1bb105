/*
 * Builds three label-and-edit pairs in one row of the panel from a table of fixed positions, and
 * hands the edits back through pointers that the table holds into the result struct. Labels and
 * edits are children of the panel, so Qt deletes them with it and the returned pointers are valid
 * only as long as it lives.
 */
#include "ui/sheet/SheetTextFields.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "io/LayoutFormat.h"
#include "ui/sheet/AnsiTextValidator.h"

namespace ui {

SheetTextFields CreateSheetTextFields(QWidget& panel) {
    SheetTextFields texts{};
    struct Field {
        const char* label;
        int labelX;
        const char* name;
        int editX;
        QLineEdit** edit;
    };
    // The label texts are only marked for translation here; the translate call in the loop looks
    // them up, so its context must stay the same as in these entries.
    const Field fields[] = {
        {QT_TRANSLATE_NOOP("ui::SheetTextFields", "Titel des Projekts"), 8, "Title", 96,
         &texts.Title},
        {QT_TRANSLATE_NOOP("ui::SheetTextFields", "Fußnote groß"), 264, "Foot1", 336, &texts.Foot1},
        {QT_TRANSLATE_NOOP("ui::SheetTextFields", "Fußnote klein"), 504, "Foot2", 576,
         &texts.Foot2},
    };
    for (const Field& field : fields) {
        auto* label =
            new QLabel(QCoreApplication::translate("ui::SheetTextFields", field.label), &panel);
        label->move(field.labelX, 10);
        label->adjustSize();
        auto* edit = new QLineEdit(&panel);
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->setGeometry(field.editX, 6, 153, 21);
        // A layout file holds at most 255 characters per text; longer input would be cut on saving.
        edit->setMaxLength(static_cast<int>(io::kMaxTextLength));
        AcceptOnlyStorableText(*edit);
        label->setBuddy(edit);
        *field.edit = edit;
    }
    return texts;
}

}  // namespace ui
