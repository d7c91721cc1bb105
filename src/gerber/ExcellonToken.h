#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gerber {

// One line of an Excellon drill file, without blanks at its ends; empty lines are left out.
struct ExcellonToken {
    std::string Text;
    int Line = 0;
};

std::vector<ExcellonToken> TokenizeExcellon(std::string_view text);

}  // namespace gerber
