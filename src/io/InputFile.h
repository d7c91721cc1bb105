#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace io {

// A regular file opened for reading; closed when the object goes.
class InputFile final {
public:
    // Throws "Cannot open file <path>" when path cannot be opened or is not a regular file.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads up to size bytes, fewer only at the end of the file; "Stream read error" on failure.
    std::size_t Read(std::uint8_t* buffer, std::size_t size);

private:
    int fd_ = -1;
};

}  // namespace io
