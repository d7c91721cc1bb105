#pragma once

#include <string>
#include <vector>

namespace cli {

// board LAYOUT.pla 1|2 WIDTH HEIGHT OUT.bmp [--fast] [--black] [--rgb]: draws one board of the
// layout into a WIDTH x HEIGHT image (1-bit unless --rgb) and writes it as a BMP file.
int RunBoard(const std::vector<std::string>& args);

}  // namespace cli
