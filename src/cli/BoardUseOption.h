#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/BoardProcess.h"

namespace cli {

struct BoardUse {
    model::Process process = model::Process::Frei;
    model::Side side = model::Side::Oben;
};

// A process by its word, toner, positiv, negativ or frei, or by the name the window's drop-down
// shows ("Toner-Transfer", "Positiv-Fotolack", "Negativ-Film", "Frei").
std::optional<model::Process> ProcessOfWord(std::string_view word);

// A side by its word, oben or unten, or by the drop-down's "Oben", "Unten".
std::optional<model::Side> SideOfWord(std::string_view word);

// The value of --board1 / --board2: PROCESS,SIDE with PROCESS and SIDE as above, "toner,oben".
// Throws UsageError.
BoardUse ParseBoardUse(const std::string& text, const std::string& option);

}  // namespace cli
