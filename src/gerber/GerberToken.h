#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gerber {

// One data block of an RS-274X file, without its closing '*' and without line breaks. Group is 0
// for a word command and the number (from 1) of its %...% statement for an extended command, so a
// command that spans several blocks (AM) knows which belong to it.
struct GerberToken {
    std::string Text;
    int Line = 0;
    int Group = 0;
};

// Splits a file into data blocks. Throws SyntaxError for a block without its '*' or a '%' that
// is never closed.
std::vector<GerberToken> TokenizeGerber(std::string_view text);

}  // namespace gerber
