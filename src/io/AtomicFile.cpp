#include "io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/CreateFailure.h"
#include "base/Error.h"
#include "io/FollowLinks.h"
#include "io/StaleTempFiles.h"

namespace io {

namespace {

constexpr int kNameAttempts = 100;
// The usual permissions of a new file, less the umask.
constexpr mode_t kNewFileMode = 0666;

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

// How a file system or an older kernel says that it has no files without a name.
bool RefusesUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

void SyncFolder(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path, SystemCalls& calls) : calls_(calls), path_(path) {
    const std::optional<std::string> target = FollowLinks(path);
    if (!target) {
        FailToCreate(base::kBrokenLink);
    }
    target_ = *target;
    struct stat old {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        FailToCreate(S_ISDIR(old.st_mode) ? EISDIR : 0);
    }
    // What a save killed earlier left here goes first, so it does not pile up.
    RemoveStaleTempFiles(FolderOf(target_));
    fd_ = calls_.OpenUnnamed(FolderOf(target_), kNewFileMode);
    if (fd_ < 0) {
        if (!RefusesUnnamedFiles(errno)) {
            FailToCreate(errno);
        }
        CreateNamed();
    }
    // A replaced file keeps its permissions; a new one gets the usual ones.
    if (exists) {
        fchmod(fd_, old.st_mode & 07777);
    }
}

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::CreateNamed() {
    if (!TakeFreeTempName(
            [this](const std::string& name) { return fd_ = calls_.OpenNew(name, kNewFileMode); })) {
        FailToCreate(errno);
    }
}

void AtomicFile::NameUnnamed() {
    if (!TakeFreeTempName(
            [this](const std::string& name) { return calls_.LinkUnnamed(fd_, name); })) {
        const int error = errno;
        Discard();
        FailToCreate(error);
    }
}

// The name is held for removal before the file appears under it, so that no signal can end the
// program between the two and leave the file behind.
bool AtomicFile::TakeFreeTempName(const std::function<int(const std::string&)>& create) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = TempNameFor(target_, attempt);
        guard_.Hold(name);
        if (create(name) >= 0) {
            tempPath_ = name;
            return true;
        }
        const int error = errno;
        guard_.Release();
        if (error != EEXIST) {
            errno = error;
            return false;
        }
    }
    return false;
}

void AtomicFile::Discard() {
    if (fd_ >= 0) {
        calls_.Close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    guard_.Release();
}

void AtomicFile::FailToCreate(int error) {
    base::ThrowCannotCreate(path_, error);
}

void AtomicFile::Write(std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t count = calls_.Write(fd_, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            throw base::Error("Stream write error");
        }
        done += static_cast<std::size_t>(count);
    }
}

void AtomicFile::Commit() {
    // The data must be on disk before the file gets a name and takes the target's place;
    // otherwise a crash right after the rename could leave an empty file where the old one was.
    if (calls_.Fsync(fd_) != 0) {
        Discard();
        throw base::Error("Stream write error");
    }
    if (tempPath_.empty()) {
        NameUnnamed();
    }
    if (calls_.Close(std::exchange(fd_, -1)) != 0) {
        Discard();
        throw base::Error("Stream write error");
    }
    if (calls_.Rename(tempPath_, target_) != 0) {
        const int error = errno;
        Discard();
        FailToCreate(error);
    }
    tempPath_.clear();
    guard_.Release();
    SyncFolder(target_);
}

}  // namespace io
