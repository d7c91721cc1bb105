#pragma once

#include <vector>

#include "gerber/Shape.h"

namespace gerber {

// The parts of one macro primitive from its evaluated values (lengths already in nanometres,
// angles in degrees), rotated about the macro's origin. Code 0 is a comment and gives nothing.
// Throws SyntaxError for an unknown code or a wrong count of values.
ShapeParts MacroPrimitiveParts(int code, const std::vector<double>& values);

// Which of a primitive's values are lengths (converted from the file's unit), by position.
bool MacroValueIsLength(int code, std::size_t index, const std::vector<double>& raw);

}  // namespace gerber
