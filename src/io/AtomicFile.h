#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace io {

// Writes a file so that the one it replaces survives every failure: the data go to a new file
// beside the target, which takes the target's name only in Commit, after it is safely on disk.
// Destroyed without Commit, it removes that new file and leaves the target as it was.
class AtomicFile final {
public:
    // Throws "Cannot create file <path>" when the new file cannot be made beside the target.
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws "Stream write error" when the data cannot be written (disk full, ...).
    void Write(std::span<const std::uint8_t> data);
    // Flushes the data to disk and puts the file in the target's place.
    void Commit();

private:
    void Discard();

    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
};

}  // namespace io
