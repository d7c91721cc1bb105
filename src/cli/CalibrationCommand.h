#pragma once

#include <string>
#include <vector>

namespace cli {

// calibration OUT [--dpi N]: composes the printer calibration page at N dpi (300 unless given)
// and writes it as a 1-bit BMP or PNG, or as a one-page PDF at true size, by OUT's extension.
// The page names OUT's file name as its printer and today's date.
int RunCalibration(const std::vector<std::string>& args);

}  // namespace cli
