/*
 * Thin virtual wrappers over the POSIX file calls, passing results and errno through unchanged. An
 * unnamed file is opened, written, and then given its name by LinkUnnamed, the one method with
 * logic of its own.
 */
#include "io/SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace io {

SystemCalls& SystemCalls::Real() {
    static SystemCalls real;
    return real;
}

int SystemCalls::OpenUnnamed(const std::string& folder, mode_t mode) {
    // O_EXCL is absent here because with O_TMPFILE it would forbid linking the file to a name
    // later.
    return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

int SystemCalls::OpenNew(const std::string& path, mode_t mode) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

ssize_t SystemCalls::Write(int fd, const void* data, std::size_t size) {
    return write(fd, data, size);
}

int SystemCalls::Fsync(int fd) {
    return fsync(fd);
}

int SystemCalls::Close(int fd) {
    return close(fd);
}

int SystemCalls::LinkUnnamed(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // The /proc entry is a symbolic link, so without AT_SYMLINK_FOLLOW the link itself would be
    // the source.
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    if (errno != ENOENT) {
        return -1;
    }
    // Without /proc the descriptor itself is linked, which older kernels allow only to
    // privileged processes.
    return linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
}

int SystemCalls::Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str());
}

}  // namespace io
