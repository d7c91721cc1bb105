#pragma once

#include <stdexcept>
#include <string>

namespace gerber {

// A malformed statement, told without its place: the loop that handles the statements adds the
// file name and the line once ("Zeile 212: Blende D17 ist nicht definiert").
class SyntaxError final : public std::runtime_error {
public:
    explicit SyntaxError(const std::string& text, int line = 0)
        : std::runtime_error(text), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// The text the user sees: "file: Zeile N: what".
std::string PlacedMessage(const std::string& fileName, int line, const std::string& what);

}  // namespace gerber
