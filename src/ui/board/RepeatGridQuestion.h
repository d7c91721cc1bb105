#pragma once

#include <QString>
#include <optional>

#include "model/StepRepeat.h"

class QWidget;

namespace ui {

class DialogService;

// The step's name in the history, "Vervielfältigen".
QString RepeatStepText();

// Asks "Vervielfältigen" for copies of piece, starting from last, which keeps the answer. A grid
// too large for the board is offered at the size that fits, and a piece without room beside it
// is said so. Nothing when the user cancels or declines, or no copy fits.
std::optional<model::RepeatGrid> AskRepeatGrid(DialogService& dialogs, QWidget& window,
                                               const model::TPart& piece, model::RepeatGrid& last);

}  // namespace ui
