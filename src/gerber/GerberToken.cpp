#include "gerber/GerberToken.h"

#include <utility>

#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A file must not end inside a block or inside a %...% statement.
void CheckEnd(bool inBlock, int blockLine, bool inStatement, int statementLine) {
    if (inBlock) {
        throw SyntaxError("'*' am Ende des Befehls erwartet", blockLine);
    }
    if (inStatement) {
        throw SyntaxError("schließendes '%' erwartet", statementLine);
    }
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
        if (c == '\n' || c == '\r') {
            line += c == '\n' ? 1 : 0;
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
            tokens.push_back(std::exchange(current, GerberToken()));
            started = false;
        } else if (started || !IsBlank(c)) {
            // Blanks between blocks are layout; inside a block (a comment, an attribute) they
            // count.
            current.Line = started ? current.Line : line;
            started = true;
            current.Text.push_back(c);
        }
    }
    CheckEnd(started, current.Line, extended, groupLine);
    return tokens;
}

}  // namespace gerber
