#pragma once

#include <string>
#include <vector>

namespace cli {

// sheet LAYOUT.pla OUT [--dpi N] [--black1] [--black2] [--correct X,Y | --printer NAME]
// [--board1 P,S] [--board2 P,S] [--marks] [--no-registration]: composes the printed A4 sheet of
// the layout at N dpi (300 unless given) and writes it as a 1-bit BMP or PNG, or as a one-page
// PDF at true size, by OUT's extension. --correct scales the sheet on the page by a printer's
// correction factors (0.9 to 1.1), as printing on that printer does; --printer takes those the
// window stored for the named printer. --board1/--board2 set a board's process and side as the
// program's drop-downs do (the preset on its pieces, "Schwarz" for a negative), which gives a top
// and a bottom of one process registration crosses; --marks adds the proof marks.
int RunSheet(const std::vector<std::string>& args);

}  // namespace cli
