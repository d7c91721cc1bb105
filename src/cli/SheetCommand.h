#pragma once

#include <string>
#include <vector>

namespace cli {

// sheet LAYOUT.pla OUT [--dpi N] [--black1] [--black2] [--correct X,Y | --printer NAME]: composes
// the printed A4
// sheet of the layout at N dpi (300 unless given) and writes it as a 1-bit BMP or PNG, or as a
// one-page PDF at true size, by OUT's extension. --correct scales the sheet on the page by a
// printer's correction factors (0.9 to 1.1), as printing on that printer does; --printer takes
// those the window stored for the named printer.
int RunSheet(const std::vector<std::string>& args);

}  // namespace cli
