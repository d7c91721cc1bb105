/*
 * Prefixes a message with file name and line, dropping an empty name or a line below 1.
 */
#include "gerber/SyntaxError.h"

namespace gerber {

std::string PlacedMessage(const std::string& fileName, int line, const std::string& what) {
    std::string text = fileName.empty() ? std::string() : fileName + ": ";
    if (line > 0) {
        text += "Zeile " + std::to_string(line) + ": ";
    }
    return text + what;
}

}  // namespace gerber
