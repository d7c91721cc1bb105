/*
 * Joins the open document's board choices and the menu's marks into a sheet for output, and
 * carries them across saving and opening. Saving gathers both into one state stored for the path;
 * opening looks that state up and applies it to the document and the menu.
 */
#include "ui/sheet/SheetChoices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

#include "ui/document/LayoutDocument.h"
#include "ui/sheet/LayoutSideState.h"

namespace ui {

SheetChoices::SheetChoices(QMenu& view, LayoutDocument& document)
    : document_(document), marks_(view) {
    // Both handlers use this object, and their connections last until the document or the menu's
    // action is destroyed, so it must not go away before them.
    QObject::connect(&document, &LayoutDocument::LayoutOpened, view.menuAction(),
                     [this](const QString& path) { Recall(path); });
    QObject::connect(&document, &LayoutDocument::LayoutSaved, view.menuAction(),
                     [this](const QString& path) { Remember(path); });
}

render::PrintSheet SheetChoices::Completed(render::PrintSheet sheet) const {
    sheet.Process1 = document_.Use(0).Process;
    sheet.Side1 = document_.Use(0).Side;
    sheet.Process2 = document_.Use(1).Process;
    sheet.Side2 = document_.Use(1).Side;
    sheet.Registration = marks_.Registration();
    sheet.ProofMarks = marks_.ProofMarks();
    sheet.FileName = QFileInfo(document_.FileName()).fileName().toStdString();
    sheet.Printed = QLocale::system()
                        .toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
                        .toStdString();
    return sheet;
}

void SheetChoices::Remember(const QString& path) const {
    LayoutSideState state;
    for (int b = 0; b < 2; ++b) {
        state.Black[b] = document_.IsBlack(b);
        state.Use[b] = document_.Use(b);
    }
    state.ProofMarks = marks_.ProofMarks();
    RememberSideState(path, state);
}

// The document has just put both boards back to "Frei"; a remembered state replaces that.
void SheetChoices::Recall(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    const std::optional<LayoutSideState> state = RecallSideState(path);
    // Without a usable remembered state, the boards and the marks stay as they are.
    if (!state) {
        return;
    }
    for (int b = 0; b < 2; ++b) {
        document_.ApplyUse(b, state->Use[b]);
        document_.ApplyBlack(b, state->Black[b]);
    }
    // The registration choice is not part of the remembered state, so opening a file leaves it
    // alone.
    marks_.SetProofMarks(state->ProofMarks);
}

}  // namespace ui
