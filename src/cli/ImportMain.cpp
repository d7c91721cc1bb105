// veltrano-import: the import command of veltrano-cli, a program of its own because the picture
// readers need Qt and poppler. veltrano-cli import runs it with the same arguments; the window
// runs it as the child that reads a picture for it. Either way it reads under the import
// limits.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "base/Error.h"
#include "cli/ChildImport.h"
#include "cli/ImportCommand.h"
#include "cli/UsageError.h"
#include "picture/ImportChild.h"
#include "picture/ImportLimits.h"

namespace {

constexpr const char* kUsage =
    "usage: veltrano-cli import PICTURE OUT.bmp [--dpi N] [--page N] [--threshold P]\n"
    "                           [--crop L,T,R,B | --crop-mm L,T,R,B]\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A reader of a hostile file holds no descriptor it was not meant to have: only the standard
    // three stay open. A window that runs the child has closed the rest and put the limits on it
    // already, maybe tighter ones.
    close_range(3, ~0U, 0);
    picture::ConfineProcess(picture::ImportLimits{});
    if (cli::IsChildCommand(args)) {
        return cli::RunChildImport(args);
    }
    if (!args.empty()) {
        cli::SayLimitsOnTerminal(args[0]);
    }
    return cli::ExitStatusOf(
        [&] {
            try {
                return cli::RunImport(args);
            } catch (const std::bad_alloc&) {
                throw base::Error(picture::ImportChild::MemoryLimitText(args[0], {}));
            }
        },
        kUsage);
}
