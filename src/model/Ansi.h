#pragma once

#include <string>
#include <string_view>

namespace model {

// Names and sheet texts are Windows-1252 bytes in the layout; the user interface speaks UTF-8.
std::string AnsiToUtf8(std::string_view ansi);
// Characters that Windows-1252 cannot hold become '?', and so does each malformed sequence.
std::string Utf8ToAnsi(std::string_view utf8);
// Whether Windows-1252 has a byte for the character, so that it survives a layout file.
bool AnsiHolds(char32_t codePoint);

}  // namespace model
