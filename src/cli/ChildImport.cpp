#include "cli/ChildImport.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <new>
#include <string>

#include "base/Error.h"
#include "picture/ImportChild.h"
#include "picture/PictureFile.h"
#include "picture/PictureStream.h"

namespace cli {

namespace {

// What the program says on its way out when a limit ends it: nothing as the window's child,
// whose parent tells the user; the limit's text on a terminal. Made before the limit strikes.
std::string memoryText;
std::string timeText;

[[noreturn]] void EndFor(const std::string& text, int status) {
    if (!text.empty()) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    }
    _exit(status);
}

// C libraries that find no memory abort, or follow a null pointer, with ENOMEM just set; a C++
// library's bad_alloc may end in terminate. Either way it was memory.
void OnFatalSignal(int signal) {
    if (errno == ENOMEM) {
        EndFor(memoryText, picture::ImportChild::kOutOfMemoryExit);
    }
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void OnCpuLimit(int) {
    EndFor(timeText, 1);
}

void OnTerminate() {
    try {
        if (const std::exception_ptr current = std::current_exception()) {
            std::rethrow_exception(current);
        }
    } catch (const std::bad_alloc&) {
        EndFor(memoryText, picture::ImportChild::kOutOfMemoryExit);
    } catch (...) {
    }
    std::abort();
}

void WatchForMemory() {
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS}) {
        ::signal(signal, OnFatalSignal);
    }
    std::set_terminate(OnTerminate);
    // A parent that went away is seen as a failed write, not as a signal.
    ::signal(SIGPIPE, SIG_IGN);
}

void Send(const std::vector<std::string>& args, picture::PictureStreamWriter& out) {
    const picture::PictureFile file(args[1]);
    if (args[0] == "--child-examine") {
        out.WriteKind(file.Kind(), file.PageCount());
        return;
    }
    picture::RenderChoice choice;
    choice.Page = std::stoi(args[2]);
    choice.Dpi = std::stoi(args[3]);
    // PDF and SVG pages go out band by band; every other kind, Gerber too, as a whole picture.
    if (file.Kind() == picture::PictureKind::Pdf || file.Kind() == picture::PictureKind::Svg) {
        file.Render(choice, out);
        return;
    }
    const picture::Picture picture =
        file.Read(choice, [&out](const picture::PictureResolution& r) { out.WriteResolution(r); });
    if (const std::string notice = file.Notice(choice); !notice.empty()) {
        out.WriteNotice(notice);
    }
    out.WritePicture(picture);
}

}  // namespace

void SayLimitsOnTerminal(const std::string& path) {
    // The limits in force, which a caller may have made tighter than the import's own.
    picture::ImportLimits limits;
    rlimit memory{};
    rlimit time{};
    if (getrlimit(RLIMIT_AS, &memory) == 0 && memory.rlim_cur != RLIM_INFINITY) {
        limits.MemoryBytes = memory.rlim_cur;
    }
    if (getrlimit(RLIMIT_CPU, &time) == 0 && time.rlim_cur != RLIM_INFINITY) {
        limits.CpuSeconds = static_cast<int>(time.rlim_cur);
    }
    memoryText = picture::ImportChild::MemoryLimitText(path, limits) + "\n";
    timeText = picture::ImportChild::TimeLimitText(path, limits) + "\n";
    WatchForMemory();
    ::signal(SIGXCPU, OnCpuLimit);
}

bool IsChildCommand(const std::vector<std::string>& args) {
    return (args.size() == 2 && args[0] == "--child-examine") ||
           (args.size() == 4 && args[0] == "--child-read");
}

int RunChildImport(const std::vector<std::string>& args) {
    WatchForMemory();
    picture::PictureStreamWriter out(STDOUT_FILENO);
    try {
        Send(args, out);
        return 0;
    } catch (const std::bad_alloc&) {
        return picture::ImportChild::kOutOfMemoryExit;
    } catch (const base::Error& error) {
        try {
            out.WriteFailure(error.what());
        } catch (const base::Error&) {
        }
        return 1;
    }
}

}  // namespace cli
