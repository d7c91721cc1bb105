/*
 * Replaces the running process with the import program that lies in the same folder. The path
 * comes from the link Linux keeps to the running executable, and the arguments are passed on
 * unchanged behind a new program name.
 */
#include "cli/ImportProgram.h"

#include <unistd.h>

#include <climits>
#include <iostream>

#include "base/Error.h"

namespace cli {

namespace {

// The folder of this program's own file, so that the one beside it runs, whatever PATH says.
std::string OwnFolder() {
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        throw base::Error("Cannot run veltrano-import");
    }
    const std::string self(path, static_cast<std::size_t>(length));
    // Keeps the slash, so "/usr/bin/veltrano-cli" gives "/usr/bin/" and a name can be appended
    // directly.
    return self.substr(0, self.find_last_of('/') + 1);
}

}  // namespace

std::string ImportProgramPath() {
    return OwnFolder() + "veltrano-import";
}

int RunImportProgram(const std::vector<std::string>& args) {
    const std::string program = ImportProgramPath();
    std::vector<char*> argv;
    std::string name = "veltrano-import";
    argv.push_back(name.data());
    // execv wants writable char pointers, which the const args cannot give. The copies and name
    // must outlive the call, as argv only points into them.
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // A successful execv discards this process's memory, and text still buffered in cout with it.
    std::cout.flush();
    execv(program.c_str(), argv.data());
    // Reached only if execv failed, because on success it does not return.
    throw base::Error("Cannot run " + program);
}

}  // namespace cli
