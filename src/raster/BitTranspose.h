#pragma once

#include <cstddef>
#include <cstdint>

namespace raster {

// Transposes a 64 x 64 block of bits. Row i is the 64-bit word stored at rows[i] + offset (in
// the machine's byte order), with column 0 in its most significant bit. Afterwards out[j]
// holds former column j, row 0 in its most significant bit.
void Transpose64(const std::uint8_t* const rows[64], std::size_t offset, std::uint64_t out[64]);

}  // namespace raster
