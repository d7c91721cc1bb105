#pragma once

#include <string>
#include <vector>

namespace cli {

// info LAYOUT.pla: prints the layout as one JSON object.
int RunInfo(const std::vector<std::string>& args);

}  // namespace cli
