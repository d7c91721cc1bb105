#include "render/BitGather.h"

#include <atomic>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace render {

namespace {

std::atomic<bool> gatherAllowed{true};

// Bit extraction exists with BMI2; AMD processors before family 19h carry it out in microcode,
// far slower than the shifts it replaces.
bool ProcessorGathersFast() {
#if defined(__x86_64__)
    if (!__builtin_cpu_supports("bmi2")) {
        return false;
    }
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    // The vendor's name is spread over EBX, EDX, ECX: "Auth"/"enti"/"cAMD", "Hygo"/"nGen"/...
    const bool amdDesign = ebx == 0x68747541 || ebx == 0x6f677948;
    if (!amdDesign) {
        return true;
    }
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    const unsigned baseFamily = (eax >> 8) & 0xF;
    const unsigned family = baseFamily == 0xF ? baseFamily + ((eax >> 20) & 0xFF) : baseFamily;
    return family >= 0x19;
#else
    return false;
#endif
}

// Half of a word's columns, [from, from + 32): relative to the byte of the first pixel they
// take.
std::optional<GatherHalf> PlanHalf(const ColumnSources& columns, int from) {
    const std::int64_t start = columns.first[from];
    const std::int64_t byte = start >= 0 ? start / 8 : -((7 - start) / 8);
    const std::int64_t origin = 8 * byte;
    if (columns.last[from + 31] - origin > 63) {
        return std::nullopt;
    }
    GatherHalf half{byte, ~std::uint64_t{0}, 0};
    for (int c = from; c < from + 32; ++c) {
        const std::uint64_t bit = std::uint64_t{1} << (63 - (columns.first[c] - origin));
        half.keep |= bit;
        if (columns.last[c] != columns.first[c]) {
            half.unpaired &= ~bit;
        }
    }
    return half;
}

}  // namespace

std::optional<GatherWord> PlanGather(std::int64_t word, const ColumnSources& columns) {
    for (int c = 0; c < 64; ++c) {
        if (columns.last[c] < columns.first[c] || columns.last[c] - columns.first[c] > 1 ||
            (c > 0 && columns.first[c] <= columns.last[c - 1])) {
            return std::nullopt;
        }
    }
    const std::optional<GatherHalf> left = PlanHalf(columns, 0);
    const std::optional<GatherHalf> right = PlanHalf(columns, 32);
    if (!left || !right) {
        return std::nullopt;
    }
    return GatherWord{word, {*left, *right}};
}

bool UseBitGather() {
    static const bool fast = ProcessorGathersFast();
    return fast && gatherAllowed.load(std::memory_order_relaxed);
}

void AllowBitGather(bool allowed) {
    gatherAllowed.store(allowed, std::memory_order_relaxed);
}

}  // namespace render
