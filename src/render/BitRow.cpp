#include "render/BitRow.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace render {

namespace {

constexpr std::uint64_t kAll = ~std::uint64_t{0};

std::uint64_t FromBigEndian(std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        return __builtin_bswap64(value);
    }
    return value;
}

// Reads the 8 bytes of word k of a scan line; bytes past its end read as white.
std::uint64_t LoadWord(const std::uint8_t* scan, std::size_t bytes, std::size_t k) {
    const std::size_t at = k * 8;
    std::uint64_t raw = kAll;
    if (at + 8 <= bytes) {
        std::memcpy(&raw, scan + at, 8);
    } else {
        std::memcpy(&raw, scan + at, bytes - at);
    }
    return FromBigEndian(raw);
}

void StoreWord(std::uint8_t* scan, std::size_t bytes, std::size_t k, std::uint64_t value) {
    const std::size_t at = k * 8;
    const std::uint64_t raw = FromBigEndian(value);
    if (at + 8 <= bytes) {
        std::memcpy(scan + at, &raw, 8);
    } else {
        std::memcpy(scan + at, &raw, bytes - at);
    }
}

// Bits of pixels [begin, end) within word k, for begin < end overlapping that word.
std::uint64_t MaskOf(std::int64_t k, std::int64_t begin, std::int64_t end) {
    const std::int64_t base = k * 64;
    const std::int64_t from = std::max<std::int64_t>(begin - base, 0);
    const std::int64_t to = std::min<std::int64_t>(end - base, 64);
    const std::uint64_t head = kAll >> from;
    const std::uint64_t tail = to == 64 ? kAll : ~(kAll >> to);
    return head & tail;
}

}  // namespace

void BitRow::Resize(std::int64_t pixels) {
    words_.resize(static_cast<std::size_t>((pixels + 63) / 64));
}

void BitRow::Load(const std::uint8_t* scan, std::size_t bytes, bool invert, std::int64_t begin,
                  std::int64_t end) {
    const std::uint64_t flip = invert ? kAll : 0;
    for (std::int64_t k = begin / 64; k * 64 < end; ++k) {
        words_[k] = LoadWord(scan, bytes, static_cast<std::size_t>(k)) ^ flip;
    }
}

void BitRow::AndLoad(const std::uint8_t* scan, std::size_t bytes, bool invert, std::int64_t begin,
                     std::int64_t end) {
    const std::uint64_t flip = invert ? kAll : 0;
    for (std::int64_t k = begin / 64; k * 64 < end; ++k) {
        words_[k] &= LoadWord(scan, bytes, static_cast<std::size_t>(k)) ^ flip;
    }
}

void BitRow::FillWhite() {
    std::fill(words_.begin(), words_.end(), kAll);
}

void BitRow::ClearRange(std::int64_t begin, std::int64_t end) {
    if (begin >= end) {
        return;
    }
    const std::int64_t first = begin / 64;
    const std::int64_t last = (end - 1) / 64;
    if (first == last) {
        words_[first] &= ~MaskOf(first, begin, end);
        return;
    }
    words_[first] &= ~MaskOf(first, begin, end);
    std::fill(words_.begin() + first + 1, words_.begin() + last, 0);
    words_[last] &= ~MaskOf(last, begin, end);
}

std::int64_t BitRow::Find(std::int64_t from, std::int64_t end, std::uint64_t flip) const {
    if (from >= end) {
        return end;
    }
    std::int64_t k = from / 64;
    std::uint64_t word = (words_[k] ^ flip) & (kAll >> (from % 64));
    while (word == 0) {
        ++k;
        if (k * 64 >= end) {
            return end;
        }
        word = words_[k] ^ flip;
    }
    return std::min(k * 64 + std::countl_zero(word), end);
}

std::int64_t BitRow::FindBlack(std::int64_t from, std::int64_t end) const {
    return Find(from, end, kAll);
}

std::int64_t BitRow::FindWhite(std::int64_t from, std::int64_t end) const {
    return Find(from, end, 0);
}

void BitRow::CombineInto(std::uint8_t* scan, std::size_t bytes, std::int64_t begin,
                         std::int64_t end, bool orMode) const {
    if (begin >= end) {
        return;
    }
    for (std::int64_t k = begin / 64; k <= (end - 1) / 64; ++k) {
        const std::uint64_t mask = MaskOf(k, begin, end);
        const std::size_t at = static_cast<std::size_t>(k);
        const std::uint64_t old = LoadWord(scan, bytes, at);
        const std::uint64_t row = words_[at];
        StoreWord(scan, bytes, at, orMode ? old | (row & mask) : old & (row | ~mask));
    }
}

}  // namespace render
