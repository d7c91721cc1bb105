#include "io/FollowLinks.h"

#include <sys/stat.h>

#include <filesystem>

namespace io {

namespace {

// The kernel's own limit on the links of one path (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

}  // namespace

std::optional<std::string> FollowLinks(const std::string& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0) {
            // A name of its own that does not exist yet is a new file; a link to one is not.
            if (hop == 0) {
                return path;
            }
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            return current.string();
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            return std::nullopt;
        }
        current = current.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace io
