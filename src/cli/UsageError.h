#pragma once

#include <stdexcept>
#include <string>

namespace cli {

// Wrong arguments on the command line: the tool prints the usage and exits with 2.
class UsageError final : public std::runtime_error {
public:
    explicit UsageError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace cli
