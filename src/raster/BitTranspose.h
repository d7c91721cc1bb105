#pragma once

#include <cstdint>

namespace raster {

// Transposes a 64 x 64 block of bits in place. Word i is row i with column 0 in its most
// significant bit; afterwards word j holds former column j, row 0 in its most significant bit.
void Transpose64(std::uint64_t block[64]);

}  // namespace raster
