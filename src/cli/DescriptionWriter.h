#pragma once

#include <array>
#include <string>
#include <vector>

#include "io/Layout.h"

namespace cli {

// The description of a layout, as compose reads it: the three texts, and for every piece its
// name and placement and the file its artwork was written to (pieceFiles[board][index], as the
// description names it). Throws base::Error for a piece no description can give back: one
// without a resolution, or with a position or scale that is no finite number.
std::string DescriptionText(const io::Layout& layout,
                            const std::array<std::vector<std::string>, 2>& pieceFiles);

}  // namespace cli
