#pragma once

#include "model/Part.h"

namespace ui {

// What an undo step gives back of one board: its pieces in order (the artwork shared, not
// copied) and the line selected in its list, -1 for none.
struct BoardState {
    model::TPlatine Pieces;
    int Selected = -1;
};

// True when both states hold the same pieces (heads, names and the very same artwork) in the
// same order and select the same line.
bool SameBoardState(const BoardState& a, const BoardState& b);

// True when both states hold the same pieces, whatever they select: a change that only selects
// another line changes nothing of the layout.
bool SamePieces(const BoardState& a, const BoardState& b);

}  // namespace ui
