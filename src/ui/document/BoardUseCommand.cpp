/*
 * Swaps a board's process and side between two stored values through ApplyUse; pushing the step
 * already runs redo, so the caller must not apply the change itself.
 */
#include "ui/document/BoardUseCommand.h"

#include "ui/document/BoardStateTarget.h"

namespace ui {

BoardUseCommand::BoardUseCommand(BoardStateTarget& document, int board, BoardUse before,
                                 BoardUse after, QUndoCommand* parent)
    : QUndoCommand(parent), document_(document), board_(board), before_(before), after_(after) {}

void BoardUseCommand::undo() {
    document_.ApplyUse(board_, before_);
}

void BoardUseCommand::redo() {
    document_.ApplyUse(board_, after_);
}

}  // namespace ui
