/*
 * Cuts the text into trimmed rows without copying them. Rows left out as empty still count, so a
 * token's Line is its place in the file.
 */
#include "gerber/ExcellonToken.h"

namespace gerber {

std::vector<ExcellonToken> TokenizeExcellon(std::string_view text) {
    std::vector<ExcellonToken> tokens;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // A last row without a line break takes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!row.empty() && (row.back() == '\r' || row.back() == ' ' || row.back() == '\t')) {
            row.remove_suffix(1);
        }
        while (!row.empty() && (row.front() == ' ' || row.front() == '\t')) {
            row.remove_prefix(1);
        }
        if (!row.empty()) {
            tokens.push_back({row, line});
        }
    }
    return tokens;
}

}  // namespace gerber
