#pragma once

#include <string>
#include <vector>

namespace cli {

// gerber-set DIR|ZIP [--out DIR] [--dpi N] [--holes ...] [--margin MM]: one line per file of the
// set ("name: layer, side, how identified"); with --out, the pieces of the set in one frame, so
// that they line up hole for hole: every copper layer with the set's holes and outline, and every
// drill file as its drill map, each as OUT/<file name>.bmp.
int RunGerberSet(const std::vector<std::string>& args);

}  // namespace cli
