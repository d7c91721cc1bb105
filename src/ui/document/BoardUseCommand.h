#pragma once

#include <QUndoCommand>

#include "ui/document/BoardUse.h"

namespace ui {

class BoardStateTarget;

// A board's process and side changed; the pieces and the black mode the preset changed with
// them are steps of their own in the same macro.
class BoardUseCommand final : public QUndoCommand {
public:
    BoardUseCommand(BoardStateTarget& document, int board, BoardUse before, BoardUse after,
                    QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    BoardStateTarget& document_;
    int board_;
    BoardUse before_;
    BoardUse after_;
};

}  // namespace ui
