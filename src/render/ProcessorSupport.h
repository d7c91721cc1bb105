#pragma once

namespace render {

// Instructions beyond the plain x86-64 set that the renderer uses where the processor has them,
// in functions compiled for them alone, so that the program runs on any x86-64 processor.

// Bit extraction and deposit (BMI2), where they run in hardware: not on AMD processors before
// family 19h, which carry them out in microcode, far slower than the shifts they replace.
bool FastBitDeposit();
// 256-bit integer vectors (AVX2).
bool WideVectors();

// Lets tests and benchmarks compare with the paths that run everywhere; allowed at start.
void AllowProcessorExtensions(bool allowed);

}  // namespace render
