/*
 * Starts a program with its output and error on two pipes and gathers both in memory. The owner
 * polls the open descriptors, calls Read for those that are ready until both are closed, then
 * calls Wait for the status. A descriptor or process id of -1 means already released, which keeps
 * the destructor from releasing it twice.
 */
#include "cli/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/Error.h"

extern char** environ;

namespace cli {

namespace {

void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// A pipe whose ends are not inherited by other children started meanwhile.
void MakePipe(int (&ends)[2], const std::string& program) {
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw base::Error("Cannot run " + program);
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
    int out[2];
    int err[2];
    MakePipe(out, program);
    MakePipe(err, program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made by dup2 lose the close-on-exec flag, so the child keeps these two while
    // the pipe's own descriptors close.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // argv needs writable strings, and these copies must live until posix_spawn has returned.
    std::vector<std::string> copies(args);
    std::vector<char*> argv;
    std::string name = program.substr(program.find_last_of('/') + 1);
    argv.push_back(name.data());
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    if (failed != 0) {
        // A constructor that throws runs no destructor, so the pipes are closed here.
        pid_ = -1;
        CloseFd(outFd_);
        CloseFd(errFd_);
        throw base::Error("Cannot run " + program);
    }
}

ChildProcess::~ChildProcess() {
    CloseFd(outFd_);
    CloseFd(errFd_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        Wait();
    }
}

void ChildProcess::Read(int fd) {
    std::uint8_t buffer[65536];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    // Zero is the end of the pipe; a lasting read error is treated the same way.
    if (got <= 0) {
        CloseFd(fd == outFd_ ? outFd_ : errFd_);
        return;
    }
    if (fd == outFd_) {
        output_.insert(output_.end(), buffer, buffer + got);
    } else {
        error_.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
    }
}

int ChildProcess::Wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) {
            pid_ = -1;
            return 128;
        }
    }
    pid_ = -1;
    // A child ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace cli
