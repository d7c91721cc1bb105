#pragma once

#include <QString>

#include "render/PrintSheet.h"
#include "ui/sheet/SheetMarksMenu.h"

class QMenu;

namespace ui {

class LayoutDocument;

// What the window adds to the sheet the layout file gives: the processes and sides of the
// document's boards, the choices of "Prüfmarken drucken" and "Passkreuze drucken", the file's
// name and the time of printing. What the file cannot hold ("Schwarz", processes, sides, proof
// marks) is remembered beside it whenever the document is saved and given back whenever a file
// is opened.
class SheetChoices final {
public:
    // view: the menu the two check items go into, after a separator.
    SheetChoices(QMenu& view, LayoutDocument& document);

    render::PrintSheet Completed(render::PrintSheet sheet) const;
    SheetMarksMenu& Marks() { return marks_; }
    const SheetMarksMenu& Marks() const { return marks_; }

private:
    void Remember(const QString& path) const;
    void Recall(const QString& path);

    LayoutDocument& document_;
    SheetMarksMenu marks_;
};

}  // namespace ui
