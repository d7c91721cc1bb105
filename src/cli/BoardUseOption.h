#pragma once

#include <string>

#include "model/BoardProcess.h"

namespace cli {

struct BoardUse {
    model::Process process = model::Process::Frei;
    model::Side side = model::Side::Oben;
};

// The value of --board1 / --board2: PROCESS,SIDE with PROCESS one of toner, positiv, negativ,
// frei and SIDE oben or unten, "toner,oben". Throws UsageError.
BoardUse ParseBoardUse(const std::string& text, const std::string& option);

}  // namespace cli
