#pragma once

#include <QUndoCommand>

#include "ui/document/BoardState.h"

namespace ui {

class BoardStateTarget;

// One step that changed a board: the board as it was before and after, given back whole, so
// that pieces, order, list and selection return exactly, however the step reordered them.
class BoardChangeCommand final : public QUndoCommand {
public:
    // applied: the change has been made and drawn already, so the first redo does nothing.
    // mergeKey: steps with the same key on the same board merge into one; -1 never merges.
    BoardChangeCommand(BoardStateTarget& document, int board, BoardState before, BoardState after,
                       const QString& text, bool applied, int mergeKey);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    BoardStateTarget& document_;
    int board_;
    BoardState before_;
    BoardState after_;
    bool skipRedo_;
    int mergeKey_;
};

}  // namespace ui
