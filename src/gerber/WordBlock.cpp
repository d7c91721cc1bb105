#include "gerber/WordBlock.h"

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

std::string_view ValueAt(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    while (position < text.size() &&
           std::string_view("0123456789+-.").find(text[position]) != std::string_view::npos) {
        ++position;
    }
    return text.substr(start, position - start);
}

}  // namespace

WordBlock WordBlock::Parse(std::string_view text) {
    WordBlock block;
    std::size_t position = 0;
    while (position < text.size()) {
        const char letter = text[position++];
        // Some older writers put blanks between the words.
        if (letter == ' ' || letter == '\t') {
            continue;
        }
        const std::string_view value = ValueAt(text, position);
        if (letter == 'G') {
            block.G.push_back(ParseCount(value, "G-Code"));
            if (block.G.back() == 4) {
                block.Comment = std::string(text.substr(position));
                return block;
            }
        } else if (!block.Take(letter, value)) {
            throw SyntaxError("Befehl \"" + std::string(text) + "\" wird nicht unterstützt");
        }
    }
    return block;
}

bool WordBlock::Take(char letter, std::string_view value) {
    switch (letter) {
        case 'D':
            D = ParseCount(value, "D-Code");
            return true;
        case 'M':
            M = ParseCount(value, "M-Code");
            return true;
        case 'N':
            ParseCount(value, "Satznummer");
            return true;
        case 'X':
            X = std::string(value);
            return true;
        case 'Y':
            Y = std::string(value);
            return true;
        case 'I':
            I = std::string(value);
            return true;
        case 'J':
            J = std::string(value);
            return true;
        default:
            return false;
    }
}

}  // namespace gerber
