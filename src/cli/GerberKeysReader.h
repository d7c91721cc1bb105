#pragma once

#include <filesystem>

#include "cli/DescriptionTable.h"
#include "cli/LayoutDescription.h"

namespace cli {

// Reads a piece's drill, holes, outline and margin (docs/compose.md); the files are resolved
// against the description's folder but not opened. Throws base::Error naming the place.
GerberChoices ReadGerberKeys(const DescriptionTable& piece, const std::filesystem::path& folder);

}  // namespace cli
