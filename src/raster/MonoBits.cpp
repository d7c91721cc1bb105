/*
 * Reads, writes and tests rows of bits as 64-bit words. Bytes are swapped on the way in and out,
 * so a row's first byte is the most significant.
 */
#include "raster/MonoBits.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace raster::monobits {

static_assert(std::endian::native == std::endian::little,
              "Mono1 words assume a little-endian host");

namespace {

constexpr std::uint64_t FromBytes(std::uint64_t raw) {
    return __builtin_bswap64(raw);
}

}  // namespace

// Bytes past the row's end read as ones. At most 8 bytes may remain from this word on.
std::uint64_t LoadPartial(const std::uint8_t* row, std::size_t rowBytes, std::size_t word) {
    const std::size_t offset = word * 8;
    std::uint64_t raw = kAllOnes;
    if (offset < rowBytes) {
        std::memcpy(&raw, row + offset, rowBytes - offset);
    }
    return FromBytes(raw);
}

// Writes back only the row's own bytes; the word must start inside the row.
void StorePartialMasked(std::uint8_t* row, std::size_t rowBytes, std::size_t word,
                        std::uint64_t value, std::uint64_t mask) {
    const std::size_t offset = word * 8;
    const std::size_t bytes = rowBytes - offset;
    std::uint64_t raw = kAllOnes;
    std::memcpy(&raw, row + offset, bytes);
    const std::uint64_t old = FromBytes(raw);
    raw = FromBytes((old & ~mask) | (value & mask));
    std::memcpy(row + offset, &raw, bytes);
}

// Needs count >= 1, as the last word is found from end - 1. Bit 60 with count 10 tests bits 60 to
// 63 of word 0 and 0 to 5 of word 1.
bool AllSet(const std::uint64_t* buf, std::size_t bit, std::size_t count) {
    const std::size_t end = bit + count;
    std::size_t word = bit >> 6;
    const std::size_t lastWord = (end - 1) >> 6;
    const unsigned first = bit & 63;
    const unsigned stop = static_cast<unsigned>(end - lastWord * 64);
    if (word == lastWord) {
        const std::uint64_t mask = RangeMask(first, stop);
        return (buf[word] & mask) == mask;
    }
    if ((buf[word] | ~RangeMask(first, 64)) != kAllOnes) {
        return false;
    }
    for (++word; word < lastWord; ++word) {
        if (buf[word] != kAllOnes) {
            return false;
        }
    }
    const std::uint64_t mask = RangeMask(0, stop);
    return (buf[lastWord] & mask) == mask;
}

}  // namespace raster::monobits
