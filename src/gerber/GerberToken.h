#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gerber {

// One data block of an RS-274X file, without its closing '*' and without line breaks. Group is 0
// for a word command and the number (from 1) of its %...% statement for an extended command, so a
// command that spans several blocks (AM) knows which belong to it.
struct GerberToken {
    std::string_view Text;
    int Line = 0;
    int Group = 0;
};

// The data blocks of a file. A block's text is a view into the file's own bytes, so a block costs
// no copy; only a block that runs over a line break is joined, into Joined, which the views of
// such blocks point into. The file's bytes must outlive the blocks.
struct GerberTokens {
    std::vector<GerberToken> Blocks;
    std::deque<std::string> Joined;
};

// Splits a file into data blocks. Throws SyntaxError for a block without its '*' or a '%' that
// is never closed.
GerberTokens TokenizeGerber(std::string_view text);

}  // namespace gerber
