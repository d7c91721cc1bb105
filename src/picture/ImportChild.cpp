/*
 * Has a separate program, held to limits on its resources, read picture files, and turns what it
 * sends or how it ended into a result or an error text. Examine and Read both go through Run,
 * which spawns the child, moves its output from a pipe into the caller's PictureStreamReader and
 * asks between reads whether to go on. Afterwards they judge the reader and the ending, and leave
 * the choice of message to Fail. FindProgram and KindOf work without a child.
 */
#include "picture/ImportChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <chrono>
#include <climits>
#include <string_view>

#include "base/Error.h"
#include "picture/PictureStream.h"

namespace picture {

namespace {

// The longest wait for data before Run asks the caller's poll again and looks at the clock.
constexpr int kPollMilliseconds = 50;

// The ends of the pipe from the child and of the child itself, closed and reaped on every way
// out: a child still running then is ended first.
struct Child {
    pid_t pid = -1;
    int fd = -1;
    ~Child() {
        if (fd >= 0) {
            close(fd);
        }
        // A pid of -1 stands for a failed fork or a child already reaped. It must not reach kill,
        // which would take it as every process this one may signal.
        if (pid > 0) {
            kill(pid, SIGKILL);
            // Without the wait the killed child would remain as a zombie; a signal arriving
            // meanwhile only restarts it.
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
};

// The context must match the one in the QT_TRANSLATE_NOOP calls, or no translation is found and
// the source text appears.
QString Translate(const char* text) {
    return QCoreApplication::translate("picture::ImportChild", text);
}

QString NameOf(const std::string& path) {
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

// The child's environment: this process's, with glibc told to back large blocks by huge
// pages. A page at 1200 dpi is rendered in one band of some 560 MB, and faulting that in 4 KB
// at a time would cost a third of the rendering.
std::vector<std::string> ChildEnvironment() {
    constexpr std::string_view kTunables = "GLIBC_TUNABLES=";
    constexpr std::string_view kHugePages = "glibc.malloc.hugetlb=1";
    std::vector<std::string> variables;
    bool tuned = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        std::string text(*variable);
        if (text.starts_with(kTunables)) {
            // Tunables are separated by colons: a value "a=1" becomes
            // "a=1:glibc.malloc.hugetlb=1", while an empty value gets no colon.
            text +=
                std::string(text.size() > kTunables.size() ? ":" : "") + std::string(kHugePages);
            tuned = true;
        }
        variables.push_back(std::move(text));
    }
    if (!tuned) {
        variables.push_back(std::string(kTunables) + std::string(kHugePages));
    }
    return variables;
}

// The pointers lead into the strings of texts, which must outlive them and stay unchanged until
// execve. The null at the end marks the end of the list for execve.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with stdin on /dev/null and stdout on a pipe, no other descriptor of
// ours, under the limits. Between fork and exec only system calls run.
void Spawn(const std::string& program, const std::vector<std::string>& args,
           const ImportLimits& limits, Child& child) {
    // Arguments and environment are built before the fork, because in the child of a threaded
    // process the allocator's lock may be held by a thread that no longer exists there.
    std::vector<std::string> copies{"veltrano-import"};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv = Pointers(copies);
    std::vector<std::string> environment = ChildEnvironment();
    std::vector<char*> envp = Pointers(environment);
    int ends[2];
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing < 0 || pipe2(ends, O_CLOEXEC) != 0) {
        if (nothing >= 0) {
            close(nothing);
        }
        throw base::Error("Cannot run " + program);
    }
    // A page comes in over a hundred megabytes; a larger pipe wakes either side less often.
    fcntl(ends[0], F_SETPIPE_SZ, 1 << 20);
    const pid_t parent = getpid();
    child.pid = fork();
    if (child.pid == 0) {
        // A window that dies takes its reader along.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had the parent died before prctl took effect, no signal would ever come. A changed
        // parent id reveals that case, which is why the id was taken before the fork.
        if (getppid() != parent) {
            _exit(127);
        }
        // Copies made by dup2 do not inherit O_CLOEXEC, so these two stay open across execve.
        dup2(nothing, STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        close_range(3, ~0U, 0);
        ConfineProcess(limits);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve has failed; Fail reads 127 as a program that could not be run.
        _exit(127);
    }
    close(nothing);
    // The pipe reports its end only when no write end is open, so keeping this one would hide the
    // child's exit from Drain.
    close(ends[1]);
    // Handed over before the fork is checked, so that the throw below closes it too.
    child.fd = ends[0];
    if (child.pid < 0) {
        throw base::Error("Cannot run " + program);
    }
    // Drain reads until nothing is left and would otherwise block there, keeping Run from its poll
    // and deadline.
    fcntl(child.fd, F_SETFL, fcntl(child.fd, F_GETFL) | O_NONBLOCK);
}

// Reads what the pipe holds into the reader; false at the pipe's end.
bool Drain(int fd, PictureStreamReader& reader) {
    while (!reader.Complete()) {
        // The space must not be empty while the picture is incomplete: a read of zero bytes
        // returns 0, which counts as the pipe's end.
        const std::span<std::uint8_t> space = reader.Space();
        const ssize_t count = read(fd, space.data(), space.size());
        if (count > 0) {
            reader.Took(static_cast<std::size_t>(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            // EAGAIN means the pipe is empty for now and the child may still write; a count of 0
            // or another error ends the reading.
            return count < 0 && errno == EAGAIN;
        }
    }
    return true;
}

}  // namespace

ImportChild::ImportChild(std::string program, ImportLimits limits)
    : program_(std::move(program)), limits_(limits) {}

ImportChild::Ending ImportChild::Run(const std::vector<std::string>& args,
                                     PictureStreamReader& reader, const Poll& poll,
                                     const ResolutionReport& report) const {
    // Its destructor ends the child on the early returns below and when a callback throws.
    Child child;
    Spawn(program_, args, limits_, child);
    Ending ending;
    // Processor time is the limit; the clock only guards against a child that waits forever.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::seconds(3 * std::int64_t{limits_.CpuSeconds} + 10);
    for (bool open = true; open && !reader.Complete();) {
        pollfd ready{child.fd, POLLIN, 0};
        ::poll(&ready, 1, kPollMilliseconds);
        open = Drain(child.fd, reader);
        if (const auto resolution = reader.TakeResolution(); resolution && report) {
            report(*resolution);
        }
        if (poll && !poll(reader.RowsDone(), reader.RowsTotal())) {
            // The status is not collected on this way out, so callers must look at Cancelled
            // before they judge the ending.
            ending.Cancelled = true;
            return ending;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ending.TimedOut = true;
            return ending;
        }
    }
    rusage usage{};
    // Unlike waitpid, wait4 also gives the child's processor time, which Fail needs to explain a
    // SIGKILL.
    while (wait4(child.pid, &ending.Status, 0, &usage) < 0 && errno == EINTR) {
    }
    // The child is reaped and its number may be given to another process, so the destructor must
    // not signal it.
    child.pid = -1;
    // User and system time together: 12 s and 3 s with 250000 and 500000 microseconds make 15.75.
    ending.CpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return ending;
}

std::string ImportChild::TimeLimitText(const std::string& path, const ImportLimits& limits) {
    return Translate(QT_TRANSLATE_NOOP("picture::ImportChild",
                                       "%1: Die Datei braucht länger als %2 s und wurde nicht "
                                       "importiert."))
        .arg(NameOf(path))
        .arg(limits.CpuSeconds)
        .toStdString();
}

std::string ImportChild::MemoryLimitText(const std::string& path, const ImportLimits& limits) {
    // A gigabyte is 10^9 bytes here, so 2500000000 is shown as 2.5 with the locale's decimal sign.
    return Translate(QT_TRANSLATE_NOOP("picture::ImportChild",
                                       "%1: Die Datei braucht mehr als %2 GB Speicher und wurde "
                                       "nicht importiert."))
        .arg(NameOf(path), QLocale().toString(static_cast<double>(limits.MemoryBytes) / 1e9))
        .toStdString();
}

// Throws on each path, and the order sets which cause wins: a limit that was hit comes before the
// reader's own failure text, and the general text is left for last.
void ImportChild::Fail(const std::string& path, const Ending& ending,
                       const PictureStreamReader& reader) const {
    const QString name = NameOf(path);
    const int status = ending.Status;
    // SIGXCPU speaks for itself, but SIGKILL can have other causes and counts only when the
    // processor time was used up. With a limit of 60 s, a child killed at 12 s gets another
    // message.
    const bool cpuKilled =
        WIFSIGNALED(status) &&
        (WTERMSIG(status) == SIGXCPU ||
         (WTERMSIG(status) == SIGKILL && ending.CpuSeconds >= limits_.CpuSeconds));
    if (ending.TimedOut || cpuKilled) {
        throw base::Error(TimeLimitText(path, limits_));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kOutOfMemoryExit) {
        throw base::Error(MemoryLimitText(path, limits_));
    }
    if (reader.Failure()) {
        throw base::Error(*reader.Failure());
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        throw base::Error("Cannot run " + program_);
    }
    throw base::Error(Translate(QT_TRANSLATE_NOOP("picture::ImportChild",
                                                  "%1: Die Datei konnte nicht gelesen werden, "
                                                  "das Importprogramm endete unerwartet."))
                          .arg(name)
                          .toStdString());
}

std::optional<ImportChild::Examined> ImportChild::Examine(const std::string& path,
                                                          const Poll& poll) const {
    PictureStreamReader reader;
    const Ending ending = Run({"--child-examine", path}, reader, poll, {});
    if (ending.Cancelled) {
        return std::nullopt;
    }
    const auto kind = reader.Kind();
    // A kind alone is not enough; the child must also have exited with 0.
    if (!kind || !WIFEXITED(ending.Status) || WEXITSTATUS(ending.Status) != 0) {
        Fail(path, ending, reader);
    }
    return Examined{kind->first, kind->second};
}

std::optional<Picture> ImportChild::Read(const std::string& path, const RenderChoice& choice,
                                         const Poll& poll, const ResolutionReport& report,
                                         const NoticeReport& notice) const {
    PictureStreamReader reader;
    const Ending ending =
        Run({"--child-read", path, std::to_string(choice.Page), std::to_string(choice.Dpi)}, reader,
            poll, report);
    if (ending.Cancelled) {
        return std::nullopt;
    }
    // A picture that arrived whole is kept however the child ended, so the exit status is not
    // asked here as it is in Examine.
    if (!reader.Complete() || reader.Failure()) {
        Fail(path, ending, reader);
    }
    if (notice && !reader.Notice().empty()) {
        notice(reader.Notice());
    }
    return reader.TakePicture();
}

std::string ImportChild::FindProgram() {
    char path[PATH_MAX];
    // readlink writes no closing null, so the string is built from the returned length; a failure
    // gives an empty one.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    const std::string self(path, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    const std::string folder = self.substr(0, self.find_last_of('/') + 1);
    const std::string beside = folder + "veltrano-import";
    // Programs and tests run from the build tree find the one built there.
    const std::string built = VELTRANO_BUILT_IMPORT_PROGRAM;
    // The build tree's program is taken only when the one beside cannot be run and it can. If
    // neither can, the path beside is returned, and a later error names that one.
    return access(beside.c_str(), X_OK) != 0 && access(built.c_str(), X_OK) == 0 ? built : beside;
}

// Looks at no more than the first bytes, in this process, and leaves the decoding to the child.
PictureKind ImportChild::KindOf(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw base::Error("Cannot open file " + path);
    }
    std::uint8_t start[kKindProbeBytes];
    ssize_t count = 0;
    while ((count = read(fd, start, sizeof start)) < 0 && errno == EINTR) {
    }
    close(fd);
    // A packed file is read as the SVG it unpacks to, or refused, in the child.
    if (count >= 2 && start[0] == 0x1F && start[1] == 0x8B) {
        return PictureKind::Svg;
    }
    // A failed read counts as zero bytes, leaving DetectKind with an empty start and the path.
    return DetectKind(
        std::span<const std::uint8_t>(start, static_cast<std::size_t>(std::max<ssize_t>(count, 0))),
        path);
}

}  // namespace picture
