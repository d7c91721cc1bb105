#pragma once

#include <QUndoCommand>

namespace ui {

class LayoutDocument;

// Black mode of one board turned on or off.
class SchwarzCommand final : public QUndoCommand {
public:
    SchwarzCommand(LayoutDocument& document, int board, bool black, const QString& text);

    void undo() override;
    void redo() override;

private:
    LayoutDocument& document_;
    int board_;
    bool black_;
};

}  // namespace ui
