#pragma once

#include "ui/document/BoardState.h"
#include "ui/document/BoardUse.h"

namespace ui {

// What an undo step of a board puts back: the board's whole state, its black mode, or its
// process and side. The
// document implements it, so the steps need nothing else of the document.
class BoardStateTarget {
public:
    virtual void ApplyBoard(int board, const BoardState& state) = 0;
    virtual void ApplyBlack(int board, bool black) = 0;
    virtual void ApplyUse(int board, const BoardUse& use) = 0;

protected:
    ~BoardStateTarget() = default;
};

}  // namespace ui
