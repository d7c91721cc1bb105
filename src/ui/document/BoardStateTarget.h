#pragma once

#include "ui/document/BoardState.h"

namespace ui {

// What an undo step of a board puts back: the board's whole state, or its black mode. The
// document implements it, so the steps need nothing else of the document.
class BoardStateTarget {
public:
    virtual void ApplyBoard(int board, const BoardState& state) = 0;
    virtual void ApplyBlack(int board, bool black) = 0;

protected:
    ~BoardStateTarget() = default;
};

}  // namespace ui
