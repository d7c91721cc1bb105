/*
 * Decides whether the renderer may take its faster paths for bit deposit and wide vectors. The
 * answer joins what the processor offers, found once, with a switch that can change while the
 * program runs; off x86-64 it is false.
 */
#include "render/ProcessorSupport.h"

#include <atomic>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace render {

namespace {

std::atomic<bool> extensionsAllowed{true};

bool ProcessorDepositsFast() {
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
    // The first four letters of the vendor's name: "Auth" of AMD, "Hygo" of Hygon (AMD's design).
    const bool amdDesign = ebx == 0x68747541 || ebx == 0x6f677948;
    if (!amdDesign) {
        return true;
    }
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    // The extended family in bits 20 to 27 counts only when the base family is 0xF: 0xF + 0xA
    // gives 0x19.
    const unsigned baseFamily = (eax >> 8) & 0xF;
    const unsigned family = baseFamily == 0xF ? baseFamily + ((eax >> 20) & 0xFF) : baseFamily;
    return family >= 0x19;
#else
    return false;
#endif
}

bool ProcessorHasWideVectors() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

}  // namespace

bool FastBitDeposit() {
    // Detected on the first call and kept; the switch is read anew on later calls, so
    // AllowProcessorExtensions still takes effect.
    static const bool fast = ProcessorDepositsFast();
    return fast && extensionsAllowed.load(std::memory_order_relaxed);
}

bool WideVectors() {
    static const bool wide = ProcessorHasWideVectors();
    return wide && extensionsAllowed.load(std::memory_order_relaxed);
}

void AllowProcessorExtensions(bool allowed) {
    extensionsAllowed.store(allowed, std::memory_order_relaxed);
}

}  // namespace render
