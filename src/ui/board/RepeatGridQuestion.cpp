/*
 * Turns the user's wish for a grid of copies into one that fits the board, or into nothing. The
 * answer is stored first, then cut down to fit, and a second question is asked only when the cut
 * changed it.
 */
#include "ui/board/RepeatGridQuestion.h"

#include <QCoreApplication>

#include "ui/common/DialogService.h"

namespace ui {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ui::RepeatGridQuestion", text);
}

}  // namespace

QString RepeatStepText() {
    return Tr(QT_TRANSLATE_NOOP("ui::RepeatGridQuestion", "Vervielfältigen"));
}

std::optional<model::RepeatGrid> AskRepeatGrid(DialogService& dialogs, QWidget& window,
                                               const model::TPart& piece, model::RepeatGrid& last) {
    // Edited as a copy, so cancelling leaves last unchanged.
    model::RepeatGrid asked = last;
    if (!dialogs.AskRepeat(&window, asked)) {
        return std::nullopt;
    }
    // Keeps the grid as asked, not as fitted, even if the user declines the smaller one below.
    last = asked;
    const model::RepeatGrid fits = model::FittingGrid(piece, asked);
    if (fits.Columns * fits.Rows <= 1) {
        // A single cell that was asked for ends quietly; the warning is for a larger wish that
        // shrank to one.
        if (!(fits == asked)) {
            dialogs.Warning(&window, RepeatStepText(),
                            Tr(QT_TRANSLATE_NOOP("ui::RepeatGridQuestion",
                                                 "Neben dem Platinenstück passt keine Kopie auf "
                                                 "die Platine.")));
        }
        return std::nullopt;
    }
    // An unchanged grid skips the question. If 5 × 4 is asked and 3 × 2 fits, a yes returns 3 × 2.
    if (fits == asked ||
        dialogs.Question(&window, RepeatStepText(),
                         Tr(QT_TRANSLATE_NOOP("ui::RepeatGridQuestion",
                                              "%1 × %2 Stück passen nicht auf die Platine, "
                                              "%3 × %4 Stück passen. So viele setzen?"))
                             .arg(asked.Columns)
                             .arg(asked.Rows)
                             .arg(fits.Columns)
                             .arg(fits.Rows))) {
        return fits;
    }
    return std::nullopt;
}

}  // namespace ui
