#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace io {

// The file system calls AtomicFile makes, each with the system call's own contract (-1 and errno
// on failure). The base class makes the real calls; a test derives from it to see the order of
// the calls and to make one of them fail.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    // The process's real calls.
    static SystemCalls& Real();

    // A new file without a name in folder (O_TMPFILE), open for writing.
    virtual int OpenUnnamed(const std::string& folder, mode_t mode);
    // A new file under path, open for writing; fails with EEXIST when path exists.
    virtual int OpenNew(const std::string& path, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    // Gives the unnamed file open as fd the name path; fails with EEXIST when path exists.
    virtual int LinkUnnamed(int fd, const std::string& path);
    virtual int Rename(const std::string& from, const std::string& to);
};

}  // namespace io
