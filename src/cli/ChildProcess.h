#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// A program run with its standard output and error read into memory. Started in the
// constructor; Read takes what has come so far; a child still running when this is destroyed
// is killed and waited for, so none outlives its reader.
class ChildProcess final {
public:
    // Throws base::Error("Cannot run <program>") when the program cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The pipes still open, for poll(); -1 for one that has ended.
    int OutputFd() const { return outFd_; }
    int ErrorFd() const { return errFd_; }
    // Reads what is ready on fd (one of the two above) and closes it at its end.
    void Read(int fd);
    bool PipesClosed() const { return outFd_ < 0 && errFd_ < 0; }
    // Waits for the end and gives the exit status; a child ended by a signal gives 128 + signal.
    int Wait();

    std::vector<std::uint8_t> TakeOutput() { return std::move(output_); }
    const std::string& ErrorText() const { return error_; }

private:
    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::vector<std::uint8_t> output_;
    std::string error_;
};

}  // namespace cli
