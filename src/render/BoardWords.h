#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Copies fewer than 8 bytes in pieces of fixed size, which the compiler does inline: a call to
// copy a handful of bytes at the end of every row costs more than the row's other words.
inline void CopyFewBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    std::size_t at = 0;
    if (count & 4) {
        std::memcpy(to, from, 4);
        at = 4;
    }
    if (count & 2) {
        std::memcpy(to + at, from + at, 2);
        at += 2;
    }
    if (count & 1) {
        to[at] = from[at];
    }
}

// Fewer than 8 bytes as the first bytes of a word in memory order, the others 0xFF. Put
// together in a register where the bytes lie in ascending order: a word read back from memory
// right after a few of its bytes were written there waits for the writes to finish.
inline std::uint64_t LoadFewBytes(const std::uint8_t* from, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t value = 0;
        int filled = 0;
        if (count & 4) {
            std::uint32_t four = 0;
            std::memcpy(&four, from, 4);
            value = four;
            filled = 32;
        }
        if (count & 2) {
            std::uint16_t two = 0;
            std::memcpy(&two, from + filled / 8, 2);
            value |= std::uint64_t{two} << filled;
            filled += 16;
        }
        if (count & 1) {
            value |= std::uint64_t{from[filled / 8]} << filled;
            filled += 8;
        }
        return value | (kAllWhite << filled);
    }
    std::uint64_t raw = kAllWhite;
    CopyFewBytes(reinterpret_cast<std::uint8_t*>(&raw), from, count);
    return raw;
}

// Reads the 8 bytes of word k of a scan line of `bytes` bytes; bytes past its end read white.
inline std::uint64_t LoadBoardWord(const std::uint8_t* scan, std::size_t bytes, std::size_t k) {
    const std::size_t at = k * 8;
    std::uint64_t raw = kAllWhite;
    if (at + 8 <= bytes) {
        std::memcpy(&raw, scan + at, 8);
    } else {
        raw = LoadFewBytes(scan + at, bytes - at);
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
        CopyFewBytes(scan + at, reinterpret_cast<const std::uint8_t*>(&raw), bytes - at);
    }
}

#if defined(__x86_64__)
// Four words in a 256-bit vector, for the loops compiled for AVX2 alone.
using WordBlock = std::uint64_t __attribute__((vector_size(32)));

// The byte shuffle works within each 128-bit half, which holds two whole words.
[[gnu::target("avx2")]] inline WordBlock SwapBlockToBoardOrder(WordBlock value) {
    const __m256i order = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7,
                                           6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    return reinterpret_cast<WordBlock>(
        _mm256_shuffle_epi8(reinterpret_cast<__m256i>(value), order));
}

// Copies `count` words of 8 bytes from `from` to `to` with their bytes reversed and `flip`
// applied, four at a time; returns how many it copied, a multiple of four.
[[gnu::target("avx2")]] inline std::int64_t SwapWordBlocks(const void* from, void* to,
                                                           std::int64_t count, std::uint64_t flip) {
    std::int64_t k = 0;
    for (; k + 4 <= count; k += 4) {
        WordBlock raw;
        std::memcpy(&raw, static_cast<const std::uint8_t*>(from) + 8 * k, sizeof(raw));
        const WordBlock value = SwapBlockToBoardOrder(raw) ^ flip;
        std::memcpy(static_cast<std::uint8_t*>(to) + 8 * k, &value, sizeof(value));
    }
    return k;
}
#endif

}  // namespace render
