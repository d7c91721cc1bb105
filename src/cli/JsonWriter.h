#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// Builds compact JSON text; the caller places the commas and brackets.
class JsonWriter final {
public:
    // A UTF-8 string in quotes, with quote, backslash and control characters escaped.
    void String(std::string_view utf8);
    // A float with enough digits to read back exactly; NaN and infinities, which JSON cannot
    // express, become null.
    void Float(float value);
    void Unsigned(std::uint64_t value);
    void Bool(bool value);
    void Key(std::string_view name);
    void Raw(std::string_view text) { text_ += text; }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace cli
