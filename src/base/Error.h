#pragma once

#include <stdexcept>
#include <string>

namespace base {

// A failure whose text is shown to the user as it stands ("Stream read error",
// "Bitmap image is not valid", "Cannot open file ...").
class Error final : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace base
