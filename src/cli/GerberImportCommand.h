#pragma once

#include <string>
#include <vector>

namespace cli {

// import LAYER OUT.bmp [--dpi N] [--drill FILE]... [--holes dot[:MM]|full|none] [--outline FILE]
// [--margin MM] for a Gerber or Excellon LAYER: the true-size piece, its holes and outline
// included. A drill file alone gives its drill map. A narrow aperture is said on stderr.
int RunGerberImport(const std::vector<std::string>& args);

}  // namespace cli
