#pragma once

#include "model/BoardProcess.h"

namespace ui {

// A board's process and side, as its two drop-downs show them.
struct BoardUse {
    model::Process Process = model::Process::Frei;
    model::Side Side = model::Side::Oben;

    friend bool operator==(const BoardUse&, const BoardUse&) = default;
};

// What a new layout starts with: board 1 the top, board 2 the bottom, both "Frei".
inline BoardUse DefaultUse(int board) {
    return {model::Process::Frei, board == 0 ? model::Side::Oben : model::Side::Unten};
}

}  // namespace ui
