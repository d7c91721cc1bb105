#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace render {

// 64-pixel words of a Mono1 scan line. The scan line keeps pixel 0 in the top bit of its first
// byte, so a word read as big-endian has pixel 64k + p in bit 63 - p, the order BitRow works in.

inline constexpr std::uint64_t kAllWhite = ~std::uint64_t{0};

inline std::uint64_t SwapToBoardOrder(std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        return __builtin_bswap64(value);
    }
    return value;
}

// Reads the 8 bytes of word k of a scan line of `bytes` bytes; bytes past its end read white.
inline std::uint64_t LoadBoardWord(const std::uint8_t* scan, std::size_t bytes, std::size_t k) {
    const std::size_t at = k * 8;
    std::uint64_t raw = kAllWhite;
    if (at + 8 <= bytes) {
        std::memcpy(&raw, scan + at, 8);
    } else {
        std::memcpy(&raw, scan + at, bytes - at);
    }
    return SwapToBoardOrder(raw);
}

// Writes word k of a scan line, leaving out bytes past its end.
inline void StoreBoardWord(std::uint8_t* scan, std::size_t bytes, std::size_t k,
                           std::uint64_t value) {
    const std::size_t at = k * 8;
    const std::uint64_t raw = SwapToBoardOrder(value);
    if (at + 8 <= bytes) {
        std::memcpy(scan + at, &raw, 8);
    } else {
        std::memcpy(scan + at, &raw, bytes - at);
    }
}

}  // namespace render
