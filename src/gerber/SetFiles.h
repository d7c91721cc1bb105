#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gerber {

// One file of a board set: its name (without folders) and its bytes.
struct SetFile {
    std::string Name;
    std::string Bytes;
};

// The most a set may hold: files, and bytes per file and in all, checked before reading.
inline constexpr std::size_t kMaxSetFiles = 500;
inline constexpr std::size_t kMaxSetFileBytes = 256u << 20;
inline constexpr std::size_t kMaxSetBytes = 1024u << 20;

// The regular files of a folder (not its subfolders), or the files of a .zip (read with libzip),
// sorted by name. Names that would not be a plain file name ("", ".", "..") are left out.
// Throws base::Error when the folder or zip cannot be read or passes the limits.
std::vector<SetFile> ReadSetFiles(const std::string& path);

}  // namespace gerber
