#pragma once

#include <string>
#include <utility>
#include <vector>

namespace raster {

// FreeType and fontconfig, with the versions loaded at run time: {"FreeType", "2.12.1"}, ...
std::vector<std::pair<std::string, std::string>> FontLibraryVersions();

}  // namespace raster
