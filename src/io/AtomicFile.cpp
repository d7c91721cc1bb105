#include "io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "raster/Error.h"

namespace io {

namespace {

constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// A hidden name beside the target that no other writer uses at the same time. Only the start of
// the target's name is taken, so that a target name near the system's limit still fits.
std::string TempNameFor(const std::string& path, int attempt) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name = std::filesystem::path(path).filename().string().substr(0, 100);
    return FolderOf(path) + "/." + name + "." + std::to_string(getpid()) + "-" +
           std::to_string(ticks) + "-" + std::to_string(attempt) + ".tmp";
}

void SyncFolder(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) : path_(path) {
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        throw raster::Error("Cannot create file " + path);
    }
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        tempPath_ = TempNameFor(path, attempt);
        fd_ = open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd_ < 0) {
        tempPath_.clear();
        throw raster::Error("Cannot create file " + path);
    }
    // A replaced file keeps its permissions; a new one gets the usual ones (0666 less umask).
    if (exists) {
        fchmod(fd_, old.st_mode & 07777);
    }
}

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::Discard() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

void AtomicFile::Write(std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t count = write(fd_, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            throw raster::Error("Stream write error");
        }
        done += static_cast<std::size_t>(count);
    }
}

void AtomicFile::Commit() {
    // The data must be on disk before the name moves; otherwise a crash right after the rename
    // could leave an empty file where the old one was.
    const int fd = fd_;
    fd_ = -1;
    if (fsync(fd) != 0) {
        close(fd);
        throw raster::Error("Stream write error");
    }
    if (close(fd) != 0) {
        throw raster::Error("Stream write error");
    }
    if (rename(tempPath_.c_str(), path_.c_str()) != 0) {
        throw raster::Error("Cannot create file " + path_);
    }
    tempPath_.clear();
    SyncFolder(path_);
}

}  // namespace io
