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
        const std::string_view value = ValueAt(text, position);
        switch (letter) {
            case 'G':
                block.G.push_back(ParseCount(value, "G-Code"));
                if (block.G.back() == 4) {
                    block.Comment = std::string(text.substr(position));
                    return block;
                }
                break;
            case 'D':
                block.D = ParseCount(value, "D-Code");
                break;
            case 'M':
                block.M = ParseCount(value, "M-Code");
                break;
            case 'N':
                ParseCount(value, "Satznummer");
                break;
            case 'X':
                block.X = std::string(value);
                break;
            case 'Y':
                block.Y = std::string(value);
                break;
            case 'I':
                block.I = std::string(value);
                break;
            case 'J':
                block.J = std::string(value);
                break;
            default:
                throw SyntaxError("Befehl \"" + std::string(text) + "\" wird nicht unterstützt");
        }
    }
    return block;
}

}  // namespace gerber
