#include "render/BitRow.h"

#include <algorithm>
#include <cstring>

#include "render/BoardWords.h"
#include "render/ProcessorSupport.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace render {

namespace {

constexpr std::uint64_t kAll = kAllWhite;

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
    // Words wholly inside the scan line are read without a bounds check.
    const auto whole = static_cast<std::int64_t>(bytes / 8);
    std::int64_t k = begin / 64;
#if defined(__x86_64__)
    if (WideVectors()) {
        const std::int64_t words = std::min((end + 63) / 64, whole) - k;
        k +=
            SwapWordBlocks(scan + 8 * k, words_.data() + k, std::max<std::int64_t>(words, 0), flip);
    }
#endif
    for (; k * 64 < end && k < whole; ++k) {
        std::uint64_t raw = 0;
        std::memcpy(&raw, scan + k * 8, 8);
        words_[static_cast<std::size_t>(k)] = SwapToBoardOrder(raw) ^ flip;
    }
    for (; k * 64 < end; ++k) {
        words_[k] = LoadBoardWord(scan, bytes, static_cast<std::size_t>(k)) ^ flip;
    }
}

void BitRow::AndLoad(const std::uint8_t* scan, std::size_t bytes, bool invert, std::int64_t begin,
                     std::int64_t end) {
    const std::uint64_t flip = invert ? kAll : 0;
    for (std::int64_t k = begin / 64; k * 64 < end; ++k) {
        words_[k] &= LoadBoardWord(scan, bytes, static_cast<std::size_t>(k)) ^ flip;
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
    const std::int64_t first = begin / 64;
    const std::int64_t last = (end - 1) / 64;
    auto combineMasked = [&](std::int64_t k) {
        const std::uint64_t mask = MaskOf(k, begin, end);
        const auto at = static_cast<std::size_t>(k);
        const std::uint64_t old = LoadBoardWord(scan, bytes, at);
        const std::uint64_t row = words_[at];
        StoreBoardWord(scan, bytes, at, orMode ? old | (row & mask) : old & (row | ~mask));
    };
    combineMasked(first);
    if (first == last) {
        return;
    }
    // Words between the ends lie wholly inside the scan line and the range: no masks, no
    // bounds.
    for (std::int64_t k = first + 1; k < last; ++k) {
        std::uint64_t raw = 0;
        std::memcpy(&raw, scan + k * 8, 8);
        const std::uint64_t row = SwapToBoardOrder(words_[static_cast<std::size_t>(k)]);
        raw = orMode ? raw | row : raw & row;
        std::memcpy(scan + k * 8, &raw, 8);
    }
    combineMasked(last);
}

namespace {

// Factors 2, 4 and 8 spread a whole number of bytes into each word: no bits carry over.
template <int kFactor>
void SpreadWhole(const std::uint64_t* from, std::uint64_t* to,
                 const std::array<std::uint64_t, 256>& table, std::int64_t first,
                 std::int64_t end) {
    constexpr int kBytesPerWord = 8 / kFactor;
    for (std::int64_t k = first; k < end; ++k) {
        const std::uint64_t word = from[k];
        std::uint64_t* out = to + kFactor * k;
        int shift = 56;
        // Unrolled, so every shift is a constant and the loop is eight plain table lookups.
#pragma GCC unroll 8
        for (int j = 0; j < kFactor; ++j) {
            std::uint64_t value = table[(word >> shift) & 0xFF];
            shift -= 8;
            if constexpr (kBytesPerWord > 1) {
#pragma GCC unroll 4
                for (int b = 1; b < kBytesPerWord; ++b, shift -= 8) {
                    value = (value << (8 * kFactor)) | table[(word >> shift) & 0xFF];
                }
            }
            out[j] = value;
        }
    }
}

#if defined(__x86_64__)
// The same by bit deposit: each group of 64 / kFactor pixels goes to every kFactor-th bit, and
// a multiplication fills the bits between. Only called where deposit is fast (FastBitDeposit).
template <int kFactor>
[[gnu::target("bmi2")]] void SpreadByDeposit(const std::uint64_t* from, std::uint64_t* to,
                                             std::int64_t first, std::int64_t end) {
    constexpr int kBits = 64 / kFactor;
    constexpr std::uint64_t kGroup = (std::uint64_t{1} << kBits) - 1;
    constexpr std::uint64_t kFill = (std::uint64_t{1} << kFactor) - 1;
    constexpr std::uint64_t kLowest = ~std::uint64_t{0} / kFill;
    for (std::int64_t k = first; k < end; ++k) {
        const std::uint64_t word = from[k];
        std::uint64_t* out = to + kFactor * k;
#pragma GCC unroll 8
        for (int j = 0; j < kFactor; ++j) {
            const std::uint64_t group = (word >> (64 - kBits * (j + 1))) & kGroup;
            out[j] = _pdep_u64(group, kLowest) * kFill;
        }
    }
}

// The same with 256-bit vectors, 32 spread bytes at a time. Every spread byte takes 8 / kFactor
// neighbouring pixels, which all lie in one nibble of one source byte: a byte shuffle brings
// that source byte to its place, the nibble is chosen and masked to the pixels, and a second
// shuffle, as a 16-entry table, turns them into the spread byte.
template <int kFactor>
struct WideSpreadTables {
    std::uint8_t select[kFactor == 8 ? 2 : 1][32];  // source byte of each spread byte
    std::uint8_t lowMask[32];   // the pixels' bits where they lie in the low nibble, else 0
    std::uint8_t highMask[32];  // the same for the high nibble, shifted down
    std::uint8_t lookup[32];    // masked nibble to spread byte, once per 128-bit lane

    constexpr WideSpreadTables() : select{}, lowMask{}, highMask{}, lookup{} {
        constexpr int kPixels = 8 / kFactor;  // source pixels in one spread byte
        for (int block = 0; block < (kFactor == 8 ? 2 : 1); ++block) {
            for (int t = 0; t < 32; ++t) {
                // Spread word o of the block, little-endian byte b: its source bits begin at
                // bit 64 - 64 / kFactor * (o % kFactor + 1) + kPixels * b of source word
                // o / kFactor.
                const int o = 4 * block + t / 8;
                const int b = t % 8;
                const int word = kFactor == 2 ? o / 2 : 0;
                const int bit = 64 - 64 / kFactor * (o % kFactor + 1) + kPixels * b;
                select[block][t] = static_cast<std::uint8_t>(8 * word + bit / 8);
                const int mask = ((1 << kPixels) - 1) << (bit % 4);
                (bit % 8 < 4 ? lowMask : highMask)[t] = static_cast<std::uint8_t>(mask);
            }
        }
        for (int n = 0; n < 16; ++n) {
            // A nibble holds the pixels at its low end, at bit 2 (two pixels) or anywhere
            // (one pixel); spread each of them to kFactor bits.
            const int shift = kPixels == 2 && n >= 4 ? 2 : 0;
            int value = 0;
            for (int i = 0; i < kPixels; ++i) {
                if (kPixels == 1 ? n != 0 : ((n >> shift) >> i & 1) != 0) {
                    value |= ((1 << kFactor) - 1) << (kFactor * i);
                }
            }
            lookup[n] = lookup[16 + n] = static_cast<std::uint8_t>(value);
        }
    }
};

template <int kFactor>
[[gnu::target("avx2")]] std::int64_t SpreadWide(const std::uint64_t* from, std::uint64_t* to,
                                                std::int64_t first, std::int64_t end) {
    static constexpr WideSpreadTables<kFactor> kTables;
    constexpr int kWordsPerLoad = kFactor == 2 ? 2 : 1;
    const __m256i lowMask = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kTables.lowMask));
    const __m256i highMask = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kTables.highMask));
    const __m256i lookup = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kTables.lookup));
    std::int64_t k = first;
    for (; k + kWordsPerLoad <= end; k += kWordsPerLoad) {
        __m256i source;
        if constexpr (kFactor == 2) {
            source = _mm256_broadcastsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
        } else {
            source = _mm256_set1_epi64x(static_cast<long long>(from[k]));
        }
        for (int block = 0; block < (kFactor == 8 ? 2 : 1); ++block) {
            const __m256i select =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kTables.select[block]));
            const __m256i bytes = _mm256_shuffle_epi8(source, select);
            const __m256i index =
                _mm256_or_si256(_mm256_and_si256(bytes, lowMask),
                                _mm256_and_si256(_mm256_srli_epi16(bytes, 4), highMask));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + kFactor * k + 4 * block),
                                _mm256_shuffle_epi8(lookup, index));
        }
    }
    return k;
}
#endif

}  // namespace

// Works word by word of `from`: each of its 8 bytes yields 8 * factor bits, gathered in an
// accumulator that is written out whenever 64 bits are complete.
void BitRow::Spread(const BitRow& from, const std::array<std::uint64_t, 256>& table, int factor,
                    std::int64_t begin, std::int64_t end) {
    const std::int64_t firstWord = begin / 64;
    const std::int64_t endWord = (end + 63) / 64;
#if defined(__x86_64__)
    if (WideVectors()) {
        std::int64_t done = firstWord;
        switch (factor) {
            case 2:
                done = SpreadWide<2>(from.Words(), Words(), firstWord, endWord);
                break;
            case 4:
                done = SpreadWide<4>(from.Words(), Words(), firstWord, endWord);
                break;
            case 8:
                done = SpreadWide<8>(from.Words(), Words(), firstWord, endWord);
                break;
            default:
                break;
        }
        if (done == endWord) {
            return;
        }
        if (done > firstWord) {
            // An odd last word of a factor-2 spread.
            return SpreadWhole<2>(from.Words(), Words(), table, done, endWord);
        }
    }
    if (FastBitDeposit()) {
        switch (factor) {
            case 2:
                return SpreadByDeposit<2>(from.Words(), Words(), firstWord, endWord);
            case 4:
                return SpreadByDeposit<4>(from.Words(), Words(), firstWord, endWord);
            case 8:
                return SpreadByDeposit<8>(from.Words(), Words(), firstWord, endWord);
            default:
                break;
        }
    }
#endif
    switch (factor) {
        case 2:
            return SpreadWhole<2>(from.Words(), Words(), table, firstWord, endWord);
        case 4:
            return SpreadWhole<4>(from.Words(), Words(), table, firstWord, endWord);
        case 8:
            return SpreadWhole<8>(from.Words(), Words(), table, firstWord, endWord);
        default:
            break;
    }
    const int chunk = 8 * factor;
    auto out = static_cast<std::size_t>(factor * firstWord);
    std::uint64_t acc = 0;
    int filled = 0;
    for (std::int64_t k = firstWord; k < endWord; ++k) {
        const std::uint64_t word = from.words_[static_cast<std::size_t>(k)];
        for (int shift = 56; shift >= 0; shift -= 8) {
            const std::uint64_t bits = table[(word >> shift) & 0xFF];
            if (filled + chunk < 64) {
                acc |= bits << (64 - filled - chunk);
                filled += chunk;
                continue;
            }
            const int spill = filled + chunk - 64;
            words_[out++] = acc | (bits >> spill);
            acc = spill == 0 ? 0 : bits << (64 - spill);
            filled = spill;
        }
    }
    if (filled > 0 && out < words_.size()) {
        words_[out] = acc;
    }
}

}  // namespace render
