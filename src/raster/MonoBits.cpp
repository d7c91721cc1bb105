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

constexpr std::uint64_t ReverseBits(std::uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
    x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
    return __builtin_bswap64(x);
}

}  // namespace

std::uint64_t LoadWord(const std::uint8_t* row, std::size_t rowBytes, std::size_t word) {
    const std::size_t offset = word * 8;
    std::uint64_t raw = kAllOnes;
    if (offset + 8 <= rowBytes) {
        std::memcpy(&raw, row + offset, 8);
    } else if (offset < rowBytes) {
        std::memcpy(&raw, row + offset, rowBytes - offset);
    }
    return FromBytes(raw);
}

void StoreMasked(std::uint8_t* row, std::size_t rowBytes, std::size_t word, std::uint64_t value,
                 std::uint64_t mask) {
    const std::size_t offset = word * 8;
    const std::size_t bytes = offset + 8 <= rowBytes ? 8 : rowBytes - offset;
    std::uint64_t raw = kAllOnes;
    std::memcpy(&raw, row + offset, bytes);
    const std::uint64_t old = FromBytes(raw);
    raw = FromBytes((old & ~mask) | (value & mask));
    std::memcpy(row + offset, &raw, bytes);
}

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

void OrBits(std::uint64_t* dst, std::size_t dstBit, const std::uint64_t* src, std::size_t srcBit,
            std::size_t count) {
    // Head: fill the target word the range starts in, up to its end.
    const unsigned lead = dstBit & 63;
    std::size_t word = dstBit >> 6;
    const std::size_t head = std::min<std::size_t>(count, 64 - lead);
    dst[word] |=
        (BitsAt(src, srcBit) >> lead) & RangeMask(lead, static_cast<unsigned>(lead + head));
    srcBit += head;
    count -= head;
    ++word;
    // Whole target words, then the tail.
    for (; count >= 64; count -= 64, srcBit += 64, ++word) {
        dst[word] |= BitsAt(src, srcBit);
    }
    if (count > 0) {
        dst[word] |= BitsAt(src, srcBit) & RangeMask(0, static_cast<unsigned>(count));
    }
}

void ReverseWords(const std::uint64_t* in, std::size_t words, std::uint64_t* out) {
    for (std::size_t i = 0; i < words; ++i) {
        out[i] = ReverseBits(in[words - 1 - i]);
    }
}

}  // namespace raster::monobits
