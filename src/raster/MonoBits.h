#pragma once

#include <cstddef>
#include <cstdint>

// Helpers for rows of Mono1 pixels held as 64-bit words. In such a word the leftmost pixel is
// the most significant bit, as in the bitmap's bytes, so bit b of a word buffer is pixel b.
namespace raster::monobits {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Word `word` of a bitmap row of `rowBytes` bytes; bytes past the row's end read as white.
std::uint64_t LoadWord(const std::uint8_t* row, std::size_t rowBytes, std::size_t word);
// Writes the bits of `value` selected by `mask` into word `word` of a row, never past its end.
void StoreMasked(std::uint8_t* row, std::size_t rowBytes, std::size_t word, std::uint64_t value,
                 std::uint64_t mask);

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
    return shift == 0 ? buf[word] : (buf[word] << shift) | (buf[word + 1] >> (64 - shift));
}

// True when every bit of bit .. bit+count-1 is set (count >= 1).
bool AllSet(const std::uint64_t* buf, std::size_t bit, std::size_t count);

// ORs `count` bits of `src` starting at `srcBit` into `dst` starting at `dstBit`. Reads up to
// one word past the source range.
void OrBits(std::uint64_t* dst, std::size_t dstBit, const std::uint64_t* src, std::size_t srcBit,
            std::size_t count);

// Mirrors a buffer of `words` words end to end: pixel b of `in` becomes pixel 64*words-1-b.
void ReverseWords(const std::uint64_t* in, std::size_t words, std::uint64_t* out);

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
