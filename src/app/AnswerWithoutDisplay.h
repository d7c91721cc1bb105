#pragma once

#include <optional>

namespace app {

// Answers `--help` and `--version` (with `--lang`, if given) on the terminal before any window
// exists, so that both work where no display is; gives the exit status then. Any other command
// line gives nothing and is left to the program with its windows, whose application object also
// knows Qt's own options (-platform, -style, ...).
std::optional<int> AnswerWithoutDisplay(int argc, char** argv);

}  // namespace app
