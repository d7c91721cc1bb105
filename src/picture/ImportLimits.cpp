#include "picture/ImportLimits.h"

#include <sched.h>
#include <sys/resource.h>

namespace picture {

namespace {

// Lowers a limit, never raises it: a limit already tighter stays.
void Lower(int resource, rlim_t soft, rlim_t hard) noexcept {
    rlimit current{};
    if (getrlimit(resource, &current) == 0) {
        if (current.rlim_max != RLIM_INFINITY && current.rlim_max < hard) {
            hard = current.rlim_max;
        }
        if (current.rlim_cur != RLIM_INFINITY && current.rlim_cur < soft) {
            soft = current.rlim_cur;
        }
    }
    if (soft > hard) {
        soft = hard;
    }
    const rlimit wanted{soft, hard};
    setrlimit(resource, &wanted);
}

}  // namespace

void ConfineProcess(const ImportLimits& limits) noexcept {
    Lower(RLIMIT_AS, limits.MemoryBytes, limits.MemoryBytes);
    // The soft limit sends SIGXCPU; the hard one a second later ends a process that ignores it.
    const auto seconds = static_cast<rlim_t>(limits.CpuSeconds);
    Lower(RLIMIT_CPU, seconds, seconds + 1);
    // A reader needs no network. An empty network namespace takes it away where the system
    // allows one (as root, or through a user namespace); elsewhere the import goes on without.
    if (unshare(CLONE_NEWNET) != 0) {
        unshare(CLONE_NEWUSER | CLONE_NEWNET);
    }
}

}  // namespace picture
