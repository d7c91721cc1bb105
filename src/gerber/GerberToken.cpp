#include "gerber/GerberToken.h"

#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::vector<GerberToken> TokenizeGerber(std::string_view text) {
    std::vector<GerberToken> tokens;
    GerberToken current;
    int line = 1;
    int groups = 0;
    int groupLine = 0;
    bool extended = false;
    bool started = false;
    for (const char c : text) {
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == '\r') {
            continue;
        }
        if (c == '%') {
            if (started) {
                throw SyntaxError("'*' erwartet vor '%'", current.Line);
            }
            extended = !extended;
            groupLine = line;
            groups += extended ? 1 : 0;
            continue;
        }
        if (c == '*') {
            current.Group = extended ? groups : 0;
            current.Line = started ? current.Line : line;
            tokens.push_back(std::move(current));
            current = GerberToken();
            started = false;
            continue;
        }
        // Blanks between blocks are layout; inside a block (a comment, an attribute) they count.
        if (!started && IsBlank(c)) {
            continue;
        }
        if (!started) {
            started = true;
            current.Line = line;
        }
        current.Text.push_back(c);
    }
    if (started) {
        throw SyntaxError("'*' am Ende des Befehls erwartet", current.Line);
    }
    if (extended) {
        throw SyntaxError("schließendes '%' erwartet", groupLine);
    }
    return tokens;
}

}  // namespace gerber
