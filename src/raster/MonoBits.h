#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Helpers for rows of Mono1 pixels held as 64-bit words. In such a word the leftmost pixel is
// the most significant bit, as in the bitmap's bytes, so bit b of a word buffer is pixel b.
namespace raster::monobits {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// A whole word of pixels at `bytes`, which must hold 8 readable bytes.
inline std::uint64_t LoadFull(const std::uint8_t* bytes) {
    std::uint64_t raw;
    std::memcpy(&raw, bytes, 8);
    return __builtin_bswap64(raw);
}
inline void StoreFull(std::uint8_t* bytes, std::uint64_t value) {
    const std::uint64_t raw = __builtin_bswap64(value);
    std::memcpy(bytes, &raw, 8);
}

// The last word of a row may extend past the row's end (rows are padded to 4 bytes only).
std::uint64_t LoadPartial(const std::uint8_t* row, std::size_t rowBytes, std::size_t word);
void StorePartialMasked(std::uint8_t* row, std::size_t rowBytes, std::size_t word,
                        std::uint64_t value, std::uint64_t mask);

// Word `word` of a bitmap row of `rowBytes` bytes; bytes past the row's end read as white.
inline std::uint64_t LoadWord(const std::uint8_t* row, std::size_t rowBytes, std::size_t word) {
    return word * 8 + 8 <= rowBytes ? LoadFull(row + word * 8) : LoadPartial(row, rowBytes, word);
}

// Writes the bits of `value` selected by `mask` into word `word` of a row, never past its end.
inline void StoreMasked(std::uint8_t* row, std::size_t rowBytes, std::size_t word,
                        std::uint64_t value, std::uint64_t mask) {
    if (word * 8 + 8 <= rowBytes) {
        std::uint8_t* bytes = row + word * 8;
        StoreFull(bytes, (LoadFull(bytes) & ~mask) | (value & mask));
    } else {
        StorePartialMasked(row, rowBytes, word, value, mask);
    }
}

// Mask of the bits first .. end-1 of one word (0 <= first < end <= 64).
constexpr std::uint64_t RangeMask(unsigned first, unsigned end) {
    const std::uint64_t head = first == 0 ? kAllOnes : kAllOnes >> first;
    const std::uint64_t tail = end == 64 ? kAllOnes : ~(kAllOnes >> end);
    return head & tail;
}

constexpr bool BitAt(const std::uint64_t* buf, std::size_t bit) {
    return (buf[bit >> 6] >> (63 - (bit & 63))) & 1;
}
inline void FlipBit(std::uint64_t* buf, std::size_t bit) {
    buf[bit >> 6] ^= std::uint64_t{1} << (63 - (bit & 63));
}
inline void ClearBit(std::uint64_t* buf, std::size_t bit) {
    buf[bit >> 6] &= ~(std::uint64_t{1} << (63 - (bit & 63)));
}

// The 64 bits starting at any bit position; reads the word after it when not aligned.
inline std::uint64_t BitsAt(const std::uint64_t* buf, std::size_t bit) {
    const std::size_t word = bit >> 6;
    const unsigned shift = bit & 63;
    // Two shifts for the second word keep the shift below 64 when `shift` is 0.
    return (buf[word] << shift) | ((buf[word + 1] >> 1) >> (63 - shift));
}

// True when every bit of bit .. bit+count-1 is set (count >= 1).
bool AllSet(const std::uint64_t* buf, std::size_t bit, std::size_t count);

// Reverses the order of the bits inside each byte.
constexpr std::uint64_t ReverseBitsInBytes(std::uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
    x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
}
// Reverses all 64 bits: pixel b of the word becomes pixel 63-b.
constexpr std::uint64_t ReverseBits(std::uint64_t x) {
    return __builtin_bswap64(ReverseBitsInBytes(x));
}
// The word at `bytes` (8 readable bytes) with its pixels in reverse order. Reversing the byte
// order undoes the byte swap of a plain load, so only the bits in each byte move.
inline std::uint64_t LoadFullReversed(const std::uint8_t* bytes) {
    std::uint64_t raw;
    std::memcpy(&raw, bytes, 8);
    return ReverseBitsInBytes(raw);
}

// Bit i of the result is the XOR of bits 0 .. i of x (bits counted from the MSB).
constexpr std::uint64_t PrefixXor(std::uint64_t x) {
    x ^= x >> 1;
    x ^= x >> 2;
    x ^= x >> 4;
    x ^= x >> 8;
    x ^= x >> 16;
    x ^= x >> 32;
    return x;
}

}  // namespace raster::monobits
