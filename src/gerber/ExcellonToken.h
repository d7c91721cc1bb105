#pragma once

#include <string_view>
#include <vector>

namespace gerber {

// One line of an Excellon drill file, without blanks at its ends; empty lines are left out. The
// text is a view into the file's bytes, which must outlive the tokens.
struct ExcellonToken {
    std::string_view Text;
    int Line = 0;
};

std::vector<ExcellonToken> TokenizeExcellon(std::string_view text);

}  // namespace gerber
