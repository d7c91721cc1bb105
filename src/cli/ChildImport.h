#pragma once

#include <string>
#include <vector>

namespace cli {

// The side of veltrano-import that a window runs as its child: reads one picture file and sends
// what it found through standard output, as picture::PictureStreamWriter writes it.
//   --child-examine PICTURE             the kind and page count
//   --child-read PICTURE PAGE DPI       the picture, a document's page rendered as asked
// A failure goes out as its text. Running out of memory ends the program with
// picture::ImportChild::kOutOfMemoryExit, whatever library ran out.
bool IsChildCommand(const std::vector<std::string>& args);
// For the import run from the command line: a limit that ends the program is said on standard
// error with the texts the window shows.
void SayLimitsOnTerminal(const std::string& path);
int RunChildImport(const std::vector<std::string>& args);

}  // namespace cli
