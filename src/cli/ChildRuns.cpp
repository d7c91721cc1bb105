/*
 * Runs a program many times with a bounded number of children at once. RunChildren tops up the
 * running set, waits for pipe activity, and moves finished children into their results, round
 * after round until no list or child is left. If something throws, the running children are
 * destroyed with the vector, which kills them.
 */
#include "cli/ChildRuns.h"

#include <poll.h>

#include <cerrno>
#include <memory>

#include "base/Error.h"
#include "cli/ChildProcess.h"

namespace cli {

namespace {

// The index is the place in both the argument lists and the results. The pointer lets the vector
// shift its elements, since a ChildProcess cannot be copied or moved.
struct Running {
    std::size_t index;
    std::unique_ptr<ChildProcess> child;
};

// Waits until a pipe of a running child has data or ends, and reads it.
void ReadReady(std::vector<Running>& running) {
    std::vector<pollfd> fds;
    std::vector<ChildProcess*> owners;
    for (Running& run : running) {
        for (const int fd : {run.child->OutputFd(), run.child->ErrorFd()}) {
            if (fd >= 0) {
                fds.push_back({fd, POLLIN, 0});
                owners.push_back(run.child.get());
            }
        }
    }
    if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
        throw base::Error("Stream read error");
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
        // Any event counts, not just POLLIN: an ended pipe may report only a hang-up, and Read has
        // to see the end to close it.
        if (fds[i].revents != 0) {
            owners[i]->Read(fds[i].fd);
        }
    }
}

// Moves every child whose pipes have ended into its result.
void CollectFinished(std::vector<Running>& running, std::vector<ChildResult>& results) {
    for (auto it = running.begin(); it != running.end();) {
        if (!it->child->PipesClosed()) {
            ++it;
            continue;
        }
        ChildResult& result = results[it->index];
        result.Status = it->child->Wait();
        result.Output = it->child->TakeOutput();
        result.ErrorText = it->child->ErrorText();
        it = running.erase(it);
    }
}

}  // namespace

std::vector<ChildResult> RunChildren(const std::string& program,
                                     const std::vector<std::vector<std::string>>& argLists,
                                     int parallel) {
    // Sized up front because children finish in any order: with three lists and two at a time, run
    // 1 may fill its slot before run 0.
    std::vector<ChildResult> results(argLists.size());
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < argLists.size() || !running.empty()) {
        while (next < argLists.size() && static_cast<int>(running.size()) < parallel) {
            running.push_back({next, std::make_unique<ChildProcess>(program, argLists[next])});
            ++next;
        }
        ReadReady(running);
        CollectFinished(running, results);
    }
    return results;
}

}  // namespace cli
