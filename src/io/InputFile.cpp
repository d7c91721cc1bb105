/*
 * Wraps a POSIX descriptor. The constructor either ends with an open regular file or throws, so
 * Read and the destructor use the descriptor unchecked.
 */
#include "io/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/Error.h"

namespace io {

InputFile::InputFile(const std::string& path) {
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd_ >= 0 && fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
        return;
    }
    // No destructor runs after a throwing constructor, so a descriptor opened on a directory, for
    // example, is closed here.
    if (fd_ >= 0) {
        close(fd_);
    }
    throw base::Error("Cannot open file " + path);
}

InputFile::~InputFile() {
    close(fd_);
}

std::size_t InputFile::Read(std::uint8_t* buffer, std::size_t size) {
    std::size_t total = 0;
    // One read may deliver less than asked.
    while (total < size) {
        const ssize_t count = read(fd_, buffer + total, size - total);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throw base::Error("Stream read error");
        }
        if (count == 0) {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    return total;
}

}  // namespace io
