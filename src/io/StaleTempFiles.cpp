#include "io/StaleTempFiles.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

namespace io {

namespace {

// The writer's PID of a name ".NAME.PID-TICKS-N.tmp", or nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    constexpr std::string_view kEnding = ".tmp";
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kEnding)) {
        return std::nullopt;
    }
    name.remove_suffix(kEnding.size());
    const std::size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) {
        return std::nullopt;
    }
    // PID, ticks and attempt: three numbers joined by dashes.
    const std::string_view numbers = name.substr(dot + 1);
    long values[3] = {};
    const char* at = numbers.data();
    const char* end = numbers.data() + numbers.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc() || next == at ||
            (i < 2 ? next == end || *next != '-' : next != end)) {
            return std::nullopt;
        }
        at = next + 1;
    }
    if (values[0] <= 0) {
        return std::nullopt;
    }
    return static_cast<pid_t>(values[0]);
}

bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Whether the process that wrote a file last changed at written is gone.
bool WriterGone(pid_t pid, const timespec& written) {
    if (pid == getpid()) {
        return false;
    }
    if (kill(pid, 0) != 0 && errno == ESRCH) {
        return true;
    }
    // The PID is in use; by the writer only if that process is older than the file.
    struct stat process {};
    const std::string procPath = "/proc/" + std::to_string(pid);
    return stat(procPath.c_str(), &process) == 0 && Before(written, process.st_mtim);
}

}  // namespace

void RemoveStaleTempFiles(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<pid_t> writer = WriterOf(name);
        struct stat file {};
        if (!writer || lstat(entry.path().c_str(), &file) != 0 || !S_ISREG(file.st_mode)) {
            continue;
        }
        if (WriterGone(*writer, file.st_mtim)) {
            unlink(entry.path().c_str());
        }
    }
}

}  // namespace io
