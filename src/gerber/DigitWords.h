#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace gerber {

// Eight characters of a number at a time, as one 64-bit word with the first character in the
// lowest byte: coordinates are most of a fabrication file, and reading their digits one by one
// with a branch each was most of the reading's time. Only where the machine stores words
// little-endian; elsewhere callers take the characters one by one.
inline constexpr bool kDigitWords = std::endian::native == std::endian::little;

inline std::uint64_t LoadEight(const char* text) {
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    return word;
}

// A high bit in the byte of every character that is no digit. Of several such bytes only the
// lowest is sure to be flagged rightly (a carry or a borrow runs only upwards, and only out of a
// byte that is no digit), which is the one a search for the end of the digits needs.
inline std::uint64_t NonDigitBytes(std::uint64_t word) {
    return ((word + 0x4646464646464646u) | (word - 0x3030303030303030u)) & 0x8080808080808080u;
}

// The index of the first character that is no digit, 8 when all are digits.
inline int DigitsInWord(std::uint64_t word) {
    return std::countr_zero(NonDigitBytes(word)) / 8;
}

// The value of eight digits, the first the most significant: pairs, then fours, then the eight.
inline std::uint64_t EightDigitsValue(std::uint64_t word) {
    word -= 0x3030303030303030u;
    word = word * 10 + (word >> 8);
    constexpr std::uint64_t kPairs = 0x000000FF000000FFu;
    constexpr std::uint64_t kHigh = 100 + (1000000ull << 32);
    constexpr std::uint64_t kLow = 1 + (10000ull << 32);
    return (((word & kPairs) * kHigh) + (((word >> 16) & kPairs) * kLow)) >> 32;
}

}  // namespace gerber
