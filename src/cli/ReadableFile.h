#pragma once

#include <string>

#include "cli/DescriptionPlace.h"

namespace cli {

// Throws base::Error "<place>: Cannot open file <path>" unless path is a regular file that can
// be opened for reading.
void CheckReadableFile(const std::string& path, const DescriptionPlace& place);

}  // namespace cli
