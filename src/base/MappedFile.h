#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace base {

// The whole content of a regular file, read-only, mapped into memory when the system allows and
// read in one go otherwise. Mapping spares a copy of a large scan and, more so, the page faults
// of a fresh buffer of the same size.
class MappedFile final {
public:
    // Throws Error("Cannot open file <path>") when the file cannot be opened or is no regular
    // file, Error("Stream read error") when reading it fails.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }

private:
    void ReadAll(int fd);

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;
    std::unique_ptr<std::uint8_t[]> buffer_;
};

}  // namespace base
