/*
 * Splits one word command into letters and values in a single pass. ValueAt cuts the number after
 * each letter and moves the position past it; G codes collect in a list, and Take files the other
 * words, a repeated letter replacing the earlier value. Codes become integers at once, while
 * coordinates stay unparsed views.
 */
#include "gerber/WordBlock.h"

#include <string>

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

std::string_view ValueAt(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    position = NumberEnd(text, position);
    return text.substr(start, position - start);
}

}  // namespace

void WordBlock::Parse(std::string_view text) {
    G.clear();
    D.reset();
    M.reset();
    X.reset();
    Y.reset();
    I.reset();
    J.reset();
    Comment.reset();
    std::size_t position = 0;
    while (position < text.size()) {
        const char letter = text[position++];
        // Some older writers put blanks between the words.
        if (letter == ' ' || letter == '\t') {
            continue;
        }
        const std::string_view value = ValueAt(text, position);
        if (letter == 'G') {
            G.push_back(ParseCount(value, "G-Code"));
            // Code 4 ends the parse: what follows is free text, whose letters would otherwise be
            // taken for words or rejected.
            if (G.back() == 4) {
                Comment = text.substr(position);
                return;
            }
        } else if (!Take(letter, value)) {
            throw SyntaxError("Befehl \"" + std::string(text) + "\" wird nicht unterstützt");
        }
    }
}

bool WordBlock::Take(char letter, std::string_view value) {
    switch (letter) {
        case 'D':
            D = ParseCount(value, "D-Code");
            return true;
        case 'M':
            M = ParseCount(value, "M-Code");
            return true;
        // Parsed only so that a malformed number is rejected; the value is not kept.
        case 'N':
            ParseCount(value, "Satznummer");
            return true;
        case 'X':
            X = value;
            return true;
        case 'Y':
            Y = value;
            return true;
        case 'I':
            I = value;
            return true;
        case 'J':
            J = value;
            return true;
        default:
            return false;
    }
}

}  // namespace gerber
