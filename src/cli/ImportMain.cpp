// veltrano-import: the import command of veltrano-cli, a program of its own because the picture
// readers need Qt and poppler. veltrano-cli import runs it with the same arguments.
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/ImportCommand.h"
#include "cli/UsageError.h"

namespace {

constexpr const char* kUsage =
    "usage: veltrano-cli import PICTURE OUT.bmp [--dpi N] [--page N] [--threshold P]\n"
    "                           [--crop L,T,R,B | --crop-mm L,T,R,B]\n";

}  // namespace

int main(int argc, char** argv) {
    return cli::ExitStatusOf(
        [&] { return cli::RunImport(std::vector<std::string>(argv + 1, argv + argc)); }, kUsage);
}
