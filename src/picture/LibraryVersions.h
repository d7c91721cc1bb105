#pragma once

#include <string>
#include <utility>
#include <vector>

namespace picture {

// The picture libraries the import runs on, each with the version loaded at run time where the
// library tells it, else the one it was built against: {"poppler", "22.12.0"}, ...
std::vector<std::pair<std::string, std::string>> LibraryVersions();

}  // namespace picture
