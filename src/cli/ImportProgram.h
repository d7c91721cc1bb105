#pragma once

#include <string>
#include <vector>

namespace cli {

// import: runs veltrano-import, the program beside this one that holds the picture readers, with
// the same arguments. The readers bring Qt and poppler, which the other commands do without: they
// stay small and quick to start, and fit where memory is tight. Returns only when the program
// cannot be started (Error "Cannot run <path>").
int RunImportProgram(const std::vector<std::string>& args);

// Where veltrano-import is: beside this program, whatever PATH says.
std::string ImportProgramPath();

}  // namespace cli
