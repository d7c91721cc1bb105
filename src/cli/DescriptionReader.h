#pragma once

#include <string>

#include "cli/LayoutDescription.h"

namespace cli {

// Reads a layout description (TOML, docs/compose.md). Every fault ends in base::Error with one
// line that names the file, the line and column, the key and what was expected there:
// "board.toml:7:11: board1.piece[1].threshold: expected a whole number from 0 to 100".
// Piece sources are resolved against the description's folder but not opened here.
LayoutDescription ReadLayoutDescription(const std::string& path);

}  // namespace cli
