#pragma once

#include <string>
#include <vector>

namespace cli {

// import PICTURE OUT.bmp [--dpi N] [--page N] [--threshold P] [--crop L,T,R,B | --crop-mm L,T,R,B]
// [--grow UM]: the 1-bit piece the program would make of a picture, as the 1-bit BMP of a layout
// file with the piece's resolution in its header; OUT "-" is standard output. --crop-mm takes the
// rectangle's edges in mm and keeps every pixel it covers. --grow thickens (UM > 0) or thins
// (UM < 0) the black by UM micrometres (-200 to 200) at the piece's resolution, as the crop
// dialog's "Linien ±µm" does. A missing resolution is said on stderr, as the program says it.
int RunImport(const std::vector<std::string>& args);

}  // namespace cli
