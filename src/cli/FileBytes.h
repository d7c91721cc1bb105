#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

// Writes bytes to path; Error("Cannot create file <path>") when it cannot, also when the
// writing itself fails.
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace cli
