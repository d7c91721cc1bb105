#pragma once

#include <QUndoCommand>

namespace ui {

class BoardStateTarget;

// Black mode of one board turned on or off.
class SchwarzCommand final : public QUndoCommand {
public:
    SchwarzCommand(BoardStateTarget& document, int board, bool black, const QString& text);

    void undo() override;
    void redo() override;

private:
    BoardStateTarget& document_;
    int board_;
    bool black_;
};

}  // namespace ui
