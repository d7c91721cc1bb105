#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

// What one run of a program left: its exit status (128 + signal when a signal ended it), its
// standard output and its standard error.
struct ChildResult {
    int Status = 0;
    std::vector<std::uint8_t> Output;
    std::string ErrorText;
};

// Runs program once for each list of arguments, at most parallel runs at a time, and gives their
// results in the order of the lists. Throws base::Error("Cannot run <program>").
std::vector<ChildResult> RunChildren(const std::string& program,
                                     const std::vector<std::vector<std::string>>& argLists,
                                     int parallel);

}  // namespace cli
