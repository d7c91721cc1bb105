#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace gerber {

// The words of one word command ("G01X100Y-200D01"): letters with their values, which the
// graphics state reads in its own order.
struct WordBlock {
    std::vector<int> G;
    std::optional<int> D;
    std::optional<int> M;
    // Views into the text given to Parse, which must outlive the block.
    std::optional<std::string_view> X, Y, I, J;
    // The text of a G04 comment.
    std::optional<std::string_view> Comment;

    // Reads the words of text in place of the block's own, so that one block serves a whole file
    // without being made anew for each command. Throws SyntaxError for a letter no word command
    // has, or a code without digits.
    void Parse(std::string_view text);

private:
    // Keeps the value of a word other than G; false for a letter no word command has.
    bool Take(char letter, std::string_view value);
};

}  // namespace gerber
