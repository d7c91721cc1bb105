#pragma once

#include <string>
#include <vector>

namespace cli {

// describe LAYOUT.pla [--pieces DIR]: writes the description of a layout beside it, as
// LAYOUT.toml, and each piece's artwork as a 1-bit BMP with its resolution, named
// LAYOUT-<board>-<piece>.bmp, beside the description or in DIR (made when missing). compose of
// that description gives the layout file back byte for byte.
int RunDescribe(const std::vector<std::string>& args);

}  // namespace cli
