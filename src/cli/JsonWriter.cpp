/*
 * Appends JSON tokens to one growing text. Commas and brackets come from the caller through Raw,
 * so correct nesting is the caller's part.
 */
#include "cli/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace cli {

void JsonWriter::String(std::string_view utf8) {
    text_ += '"';
    for (const char c : utf8) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

void JsonWriter::Float(float value) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        text_ += "null";
        return;
    }
    char number[32];
    // Nine significant digits are enough to restore a float exactly.
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value));
    text_ += number;
}

void JsonWriter::Unsigned(std::uint64_t value) {
    text_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    text_ += value ? "true" : "false";
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    text_ += ':';
}

}  // namespace cli
