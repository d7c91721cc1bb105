#include "io/TempFileGuard.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace io {

namespace {

// The handler may run at any moment and on any thread, so it reads only fixed buffers that a
// lock-free flag publishes once they are complete.
struct Slot {
    std::atomic<bool> held{false};
    char path[PATH_MAX] = {};
};

static_assert(std::atomic<bool>::is_always_lock_free);

constexpr std::size_t kSlots = 4;
std::array<Slot, kSlots> slots;

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveHeldFilesAndDie(int signal) {
    for (Slot& slot : slots) {
        if (slot.held.load(std::memory_order_acquire)) {
            unlink(slot.path);
        }
    }
    // The action is back to the default (SA_RESETHAND) and the signal stays blocked until the
    // handler returns, so it ends the program the moment the handler is done.
    raise(signal);
}

}  // namespace

void RemoveTempFilesOnSignal() {
    struct sigaction action {};
    action.sa_handler = RemoveHeldFilesAndDie;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (const int signal : kSignals) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
            sigaction(signal, &action, nullptr);
        }
    }
}

TempFileGuard::~TempFileGuard() {
    Release();
}

void TempFileGuard::Hold(const std::string& path) {
    Release();
    // A path the kernel could not take anyway is not held.
    if (path.size() >= PATH_MAX) {
        return;
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!slots[i].held.load(std::memory_order_relaxed)) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            slots[i].held.store(true, std::memory_order_release);
            slot_ = static_cast<int>(i);
            return;
        }
    }
}

void TempFileGuard::Release() {
    if (slot_ >= 0) {
        slots[static_cast<std::size_t>(slot_)].held.store(false, std::memory_order_release);
        slot_ = -1;
    }
}

}  // namespace io
