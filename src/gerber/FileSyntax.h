#pragma once

#include <string>
#include <string_view>

#include "gerber/Layer.h"

namespace gerber {

enum class FileSyntax { Gerber, Excellon, Unknown };

// Which of the two syntaxes the first bytes of a file are in, by their content alone.
FileSyntax DetectSyntax(std::string_view firstBytes);

// Reads a Gerber or Excellon file held in memory, by its content; throws base::Error naming the
// file when it is neither.
Layer ReadLayer(std::string_view text, const std::string& fileName);

// The value of an X2 .FileFunction attribute among the bytes, in any of its written forms.
std::string FileFunctionIn(std::string_view bytes);

}  // namespace gerber
