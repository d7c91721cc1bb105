#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "io/SystemCalls.h"
#include "io/TempFileGuard.h"

namespace io {

// Writes a file so that the one it replaces survives every failure: the data go to a new file
// beside the target, which takes the target's name only in Commit, after it is safely on disk.
// The new file has no name in the folder until then where the file system allows it; elsewhere
// it has a hidden temporary name, which TempFileGuard removes when a signal ends the program.
// Destroyed without Commit, it removes the new file and leaves the target as it was. A target
// that is a symbolic link keeps the link: the file at the end of its chain is replaced.
class AtomicFile final {
public:
    // Throws "Cannot create file <path>: <reason>" (base::ThrowCannotCreate) when the new file
    // cannot be made beside the target, the target is no regular file or it is a dangling link.
    // Temporary files that earlier, killed saves left in the folder are removed first.
    explicit AtomicFile(const std::string& path, SystemCalls& calls = SystemCalls::Real());
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws "Stream write error" when the data cannot be written (disk full, ...).
    void Write(std::span<const std::uint8_t> data);
    // Flushes the data to disk and puts the file in the target's place.
    void Commit();

private:
    void CreateNamed();
    void NameUnnamed();
    bool TakeFreeTempName(const std::function<int(const std::string&)>& create);
    void Discard();
    [[noreturn]] void FailToCreate(int error);

    SystemCalls& calls_;
    std::string path_;
    std::string target_;
    std::string tempPath_;
    TempFileGuard guard_;
    int fd_ = -1;
};

}  // namespace io
