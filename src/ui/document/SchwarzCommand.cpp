/*
 * Undo step for a board's black mode that keeps only the new flag: redo applies it, undo applies
 * its opposite, so a step must stand for a real change.
 */
#include "ui/document/SchwarzCommand.h"

#include "ui/document/BoardStateTarget.h"

namespace ui {

SchwarzCommand::SchwarzCommand(BoardStateTarget& document, int board, bool black,
                               const QString& text)
    : QUndoCommand(text), document_(document), board_(board), black_(black) {}

void SchwarzCommand::undo() {
    document_.ApplyBlack(board_, !black_);
}

void SchwarzCommand::redo() {
    document_.ApplyBlack(board_, black_);
}

}  // namespace ui
