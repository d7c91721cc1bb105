#pragma once

#include <cstdint>

namespace picture {

// What one import may use in the process that reads the file: address space and processor
// time. An A4 page at 2400 dpi (557 MB at a byte a pixel) and a true-colour A4 scan at 1200 dpi
// (557 MB at four bytes a pixel) stay well inside.
struct ImportLimits final {
    std::uint64_t MemoryBytes = 1'500'000'000;
    int CpuSeconds = 60;
};

// Puts the limits on the calling process, and, where the system lets it, a network of its own
// with nothing in it. Only system calls, so it may run between fork and exec.
void ConfineProcess(const ImportLimits& limits) noexcept;

}  // namespace picture
