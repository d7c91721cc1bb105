#pragma once

#include <string>
#include <vector>

namespace cli {

// compose DESCRIPTION OUT.pla|.pdf|.png|.bmp [--dpi N] [--correct X,Y | --printer NAME]: builds
// the layout a
// description states (docs/compose.md), each piece imported and cut as the window does, and
// writes it as a layout file or, by OUT's ending, as the composed sheet, with the writers of
// sheet. Nothing is written unless every piece was made.
int RunCompose(const std::vector<std::string>& args);

}  // namespace cli
