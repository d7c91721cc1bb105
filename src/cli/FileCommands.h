#pragma once

#include <string>
#include <vector>

namespace cli {

// resave IN.pla OUT.pla: opens a layout and saves it again.
int RunResave(const std::vector<std::string>& args);

// convert IN.bmp OUT.bmp: reads any BMP and writes its 1-bit form.
int RunConvert(const std::vector<std::string>& args);

}  // namespace cli
