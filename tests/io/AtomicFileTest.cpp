#include "io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "io/SystemCalls.h"
#include "io/TempFileGuard.h"

using namespace iotest;

namespace {

// The real calls, logged by name (a run of writes as one), with one of them failing on demand
// and, when asked, a file system that has no files without a name.
class ScriptedCalls final : public io::SystemCalls {
public:
    std::vector<std::string> log;
    std::string failing;
    bool refuseUnnamed = false;

    int OpenUnnamed(const std::string& folder, mode_t mode) override {
        Log("open unnamed");
        if (refuseUnnamed) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return Fails("open unnamed") ? -1 : SystemCalls::OpenUnnamed(folder, mode);
    }
    int OpenNew(const std::string& path, mode_t mode) override {
        Log("open named");
        return Fails("open named") ? -1 : SystemCalls::OpenNew(path, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        Log("write");
        return Fails("write") ? -1 : SystemCalls::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        Log("fsync");
        return Fails("fsync") ? -1 : SystemCalls::Fsync(fd);
    }
    // A failing close still releases the descriptor, as the real one does.
    int Close(int fd) override {
        Log("close");
        const int result = SystemCalls::Close(fd);
        return Fails("close") ? -1 : result;
    }
    int LinkUnnamed(int fd, const std::string& path) override {
        Log("link");
        return Fails("link") ? -1 : SystemCalls::LinkUnnamed(fd, path);
    }
    int Rename(const std::string& from, const std::string& to) override {
        Log("rename");
        return Fails("rename") ? -1 : SystemCalls::Rename(from, to);
    }

private:
    void Log(const std::string& call) {
        if (log.empty() || log.back() != call || call != "write") {
            log.push_back(call);
        }
    }
    bool Fails(const std::string& call) {
        errno = EIO;
        return call == failing;
    }
};

const Bytes kOld = {'o', 'l', 'd'};
const Bytes kNew(100000, 'n');

void WriteNew(io::AtomicFile& file) {
    file.Write({kNew.data(), kNew.size() / 2});
    file.Write({kNew.data() + kNew.size() / 2, kNew.size() - kNew.size() / 2});
}

std::string SaveError(const std::string& path, io::SystemCalls& calls) {
    try {
        io::AtomicFile file(path, calls);
        WriteNew(file);
        file.Commit();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

// The new file takes the target's place last, once it is written, on disk and closed, with or
// without a name of its own until then.
TEST(AtomicFile, RenamesOverTheTargetLast) {
    const struct {
        bool refuseUnnamed;
        std::vector<std::string> calls;
    } cases[] = {
        {false, {"open unnamed", "write", "fsync", "link", "close", "rename"}},
        {true, {"open unnamed", "open named", "write", "fsync", "close", "rename"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refuseUnnamed ? "named" : "unnamed");
        TempFolder folder;
        const std::string path = folder.File("old.pla");
        WriteAll(path, kOld);
        ScriptedCalls calls;
        calls.refuseUnnamed = c.refuseUnnamed;
        EXPECT_EQ(SaveError(path, calls), "(no error)");
        EXPECT_EQ(calls.log, c.calls);
        EXPECT_EQ(ReadAll(path), kNew);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
    }
}

// Whichever step fails, the old file stays byte for byte and nothing else is left in its folder.
TEST(AtomicFile, FailingStepKeepsTheOldFileAlone) {
    const struct {
        const char* failing;
        const char* text;
    } cases[] = {
        {"write", "Stream write error"},
        {"fsync", "Stream write error"},
        {"link", "Cannot create file %s: Input/output error"},
        {"close", "Stream write error"},
        {"rename", "Cannot create file %s: Input/output error"},
    };
    for (const bool refuseUnnamed : {false, true}) {
        for (const auto& c : cases) {
            if (refuseUnnamed && std::string(c.failing) == "link") {
                continue;
            }
            SCOPED_TRACE(std::string(c.failing) + (refuseUnnamed ? " named" : " unnamed"));
            TempFolder folder;
            const std::string path = folder.File("old.pla");
            WriteAll(path, kOld);
            ScriptedCalls calls;
            calls.refuseUnnamed = refuseUnnamed;
            calls.failing = c.failing;
            std::string text = c.text;
            if (const auto at = text.find("%s"); at != std::string::npos) {
                text.replace(at, 2, path);
            }
            EXPECT_EQ(SaveError(path, calls), text);
            EXPECT_EQ(ReadAll(path), kOld);
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
        }
    }
}

// Where the new file needs a temporary name, the signals that end a program from outside remove
// it; the program still ends by that signal.
TEST(AtomicFile, SignalRemovesTheNamedTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempFolder folder;
        const std::string path = folder.File("old.pla");
        WriteAll(path, kOld);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            io::RemoveTempFilesOnSignal();
            ScriptedCalls calls;
            calls.refuseUnnamed = true;
            io::AtomicFile file(path, calls);
            file.Write({kNew.data(), kNew.size()});
            // Exit status 3 says the temporary file was not there to be removed.
            if (folder.Entries().size() != 2) {
                _exit(3);
            }
            raise(signal);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(ReadAll(path), kOld);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
    }
}

// A signal the program was started to ignore (nohup ignores SIGHUP) stays ignored: the save
// neither ends nor loses its temporary file when it comes, and finishes.
TEST(AtomicFile, IgnoredSignalStaysIgnored) {
    TempFolder folder;
    const std::string path = folder.File("old.pla");
    WriteAll(path, kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGHUP, SIG_IGN);
        io::RemoveTempFilesOnSignal();
        struct sigaction now {};
        // Exit status 4: the handler took the place of the ignoring.
        if (sigaction(SIGHUP, nullptr, &now) != 0 || now.sa_handler != SIG_IGN) {
            _exit(4);
        }
        ScriptedCalls calls;
        calls.refuseUnnamed = true;
        io::AtomicFile file(path, calls);
        file.Write({kNew.data(), kNew.size()});
        raise(SIGHUP);
        file.Commit();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(path), kNew);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
}

}  // namespace

namespace {

// A process that has ended and been reaped: its PID is free.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

void Touch(const std::string& path, std::time_t modified) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fclose(file);
    const timeval times[2] = {{modified, 0}, {modified, 0}};
    utimes(path.c_str(), times);
}

}  // namespace

// A killed save leaves its named temporary file; the next save to the folder removes it once its
// writer is gone, and leaves every file a live writer or another program may still want.
TEST(AtomicFile, NextSaveRemovesStaleTemporaryFiles) {
    const TempFolder folder;
    const std::time_t now = std::time(nullptr);
    const pid_t ended = EndedProcess();
    pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    const std::string gone = "." + std::string("other.pla.") + std::to_string(ended) + "-77-0.tmp";
    // A running process younger than the file wrote it no more than a gone one did.
    const std::string reused = ".board.pla." + std::to_string(running) + "-5-1.tmp";
    const std::string live = ".board.pla." + std::to_string(running) + "-6-0.tmp";
    const std::string mine = ".board.pla." + std::to_string(getpid()) + "-7-0.tmp";
    const std::string foreign = ".board.pla.tmp";
    const std::string odd = ".board.pla." + std::to_string(ended) + "-x-0.tmp";
    Touch(folder.File(gone), now);
    Touch(folder.File(reused), now - 100000);
    Touch(folder.File(live), now + 100);
    Touch(folder.File(mine), now - 100000);
    Touch(folder.File(foreign), now - 100000);
    Touch(folder.File(odd), now - 100000);
    io::SystemCalls calls;
    EXPECT_EQ(SaveError(folder.File("board.pla"), calls), "(no error)");
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    std::vector<std::string> want = {foreign, odd, live, mine, "board.pla"};
    std::sort(want.begin(), want.end());
    std::vector<std::string> got = folder.Entries();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
}
