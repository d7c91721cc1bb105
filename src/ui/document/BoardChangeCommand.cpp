#include "ui/document/BoardChangeCommand.h"

#include "ui/document/BoardStateTarget.h"

namespace ui {

namespace {

// The one id of board steps that may merge; the key inside tells which of them do.
constexpr int kMergingBoardStep = 1;

}  // namespace

BoardChangeCommand::BoardChangeCommand(BoardStateTarget& document, int board, BoardState before,
                                       BoardState after, const QString& text, bool applied,
                                       int mergeKey)
    : QUndoCommand(text),
      document_(document),
      board_(board),
      before_(std::move(before)),
      after_(std::move(after)),
      skipRedo_(applied),
      mergeKey_(mergeKey) {}

void BoardChangeCommand::undo() {
    document_.ApplyBoard(board_, before_);
}

void BoardChangeCommand::redo() {
    if (skipRedo_) {
        skipRedo_ = false;
        return;
    }
    document_.ApplyBoard(board_, after_);
}

int BoardChangeCommand::id() const {
    return mergeKey_ < 0 ? -1 : kMergingBoardStep;
}

bool BoardChangeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const BoardChangeCommand*>(other);
    if (next->board_ != board_ || next->mergeKey_ != mergeKey_) {
        return false;
    }
    after_ = next->after_;
    // A run that ends where it began is no step at all.
    setObsolete(SamePieces(before_, after_));
    return true;
}

}  // namespace ui
