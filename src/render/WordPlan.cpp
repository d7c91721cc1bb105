#include "render/WordPlan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "render/BoardWords.h"
#include "render/ProcessorSupport.h"

namespace render {

namespace {

// The 64 pixels starting at pixel 64 * source + shift, from the two words that hold them. Two
// shifts keep a shift of 0 defined: the low word then contributes nothing.
std::uint64_t Funnel(std::uint64_t high, std::uint64_t low, int shift) {
    return (high << shift) | ((low >> 1) >> (63 - shift));
}

std::uint64_t WordOrWhite(const std::uint64_t* base, std::int64_t count, std::int64_t k) {
    return k >= 0 && k < count ? base[k] : kAllWhite;
}

// Kept out of line, so that the common case below stays small enough to inline.
[[gnu::noinline]] std::uint64_t ReadAtEdge(const std::uint64_t* base, std::int64_t count,
                                           std::int64_t source, int shift) {
    return Funnel(WordOrWhite(base, count, source), WordOrWhite(base, count, source + 1), shift);
}

inline std::uint64_t Read(const std::uint64_t* base, std::int64_t count, std::int64_t source,
                          int shift) {
    if (source >= 0 && source + 1 < count) [[likely]] {
        return Funnel(base[source], base[source + 1], shift);
    }
    return ReadAtEdge(base, count, source, shift);
}

// Where the words of a plan go: whole words, and mixed words white where no read masks them.
struct StoreSink {
    std::uint64_t* out;
    std::uint64_t neutral;
    void Whole(std::int64_t k, std::uint64_t value) const { out[k] = SwapToBoardOrder(value); }
    // Whole words k, k + 1, ... at once, already in board byte order.
    template <typename Block>
    void Wholes(std::int64_t k, const Block& swapped) const {
        std::memcpy(out + k, &swapped, sizeof(swapped));
    }
    void Part(std::int64_t k, std::uint64_t value, std::uint64_t mask) const {
        out[k] = SwapToBoardOrder((value & mask) | (neutral & ~mask));
    }
};

// Where the words of a plan are combined into a board row: ANDed where black wins, ORed where
// white wins. A mixed word's unread columns are white, so only ORing masks them.
template <bool kOr>
struct CombineSink {
    std::uint8_t* scan;
    std::size_t bytes;
    template <typename T>
    [[gnu::always_inline]] static void Into(T& into, const T& with) {
        if constexpr (kOr) {
            into |= with;
        } else {
            into &= with;
        }
    }
    void Whole(std::int64_t k, std::uint64_t value) const { Wholes(k, SwapToBoardOrder(value)); }
    template <typename Block>
    void Wholes(std::int64_t k, const Block& swapped) const {
        Block raw;
        std::memcpy(&raw, scan + k * 8, sizeof(raw));
        Into(raw, swapped);
        std::memcpy(scan + k * 8, &raw, sizeof(raw));
    }
    void Part(std::int64_t k, std::uint64_t value, std::uint64_t mask) const {
        const auto at = static_cast<std::size_t>(k);
        std::uint64_t word = LoadBoardWord(scan, bytes, at);
        Into(word, kOr ? value & mask : value);
        StoreBoardWord(scan, bytes, at, word);
    }
};

using AndSink = CombineSink<false>;
using OrSink = CombineSink<true>;

// A run of whole words inside the base row. Its numbers and the sink come by value, so that
// the stores into the row do not make the loop read them again.
template <typename Sink>
void MoveRun(const std::uint64_t* from, std::int64_t word, std::int64_t count, int shift,
             const Sink sink) {
    for (std::int64_t i = 0; i < count; ++i) {
        sink.Whole(word + i, Funnel(from[i], from[i + 1], shift));
    }
}

#if defined(__x86_64__)
// The same four words at a time, in 256-bit vectors; only called where the processor has them
// (WideVectors).
template <typename Sink>
[[gnu::target("avx2")]] void MoveRunByBlocks(const std::uint64_t* from, std::int64_t word,
                                             std::int64_t count, int shift, const Sink sink) {
    std::int64_t i = 0;
    for (; i + 4 <= count; i += 4) {
        WordBlock high;
        WordBlock low;
        std::memcpy(&high, from + i, sizeof(high));
        std::memcpy(&low, from + i + 1, sizeof(low));
        const WordBlock value = (high << shift) | ((low >> 1) >> (63 - shift));
        sink.Wholes(word + i, SwapBlockToBoardOrder(value));
    }
    for (; i < count; ++i) {
        sink.Whole(word + i, Funnel(from[i], from[i + 1], shift));
    }
}
#endif

#if defined(__x86_64__)
// Only called where the processor has BMI2 (FastBitDeposit), so that the rest of the program
// needs no special instructions.
#define GATHER_TARGET [[gnu::target("bmi2")]]
GATHER_TARGET inline std::uint64_t Extract(std::uint64_t value, std::uint64_t keep) {
    return _pext_u64(value, keep);
}
#else
#define GATHER_TARGET
inline std::uint64_t Extract(std::uint64_t value, std::uint64_t keep) {
    std::uint64_t out = 0;
    for (std::uint64_t bit = 1; keep != 0; keep &= keep - 1, bit <<= 1) {
        if (value & keep & (~keep + 1)) {
            out |= bit;
        }
    }
    return out;
}
#endif

// Each half reads its 64 pixels, ANDs the first pixel of every pair with the second so that
// black wins, and extracts one bit per column.
template <typename Sink>
GATHER_TARGET void GatherWords(const std::vector<GatherWord>& words, const std::uint8_t* bytes,
                               const Sink& sink) {
    for (const GatherWord& word : words) {
        std::uint64_t value = 0;
#pragma GCC unroll 2
        for (const GatherHalf& half : word.halves) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, bytes + half.byte, 8);
            bits = SwapToBoardOrder(bits);
            bits &= (bits << 1) | half.unpaired;
            value = (value << 32) | Extract(bits, half.keep);
        }
        sink.Whole(word.word, value);
    }
}

#undef GATHER_TARGET

}  // namespace

void WordPlan::Add(std::int64_t word, const WordRead& read) {
    if (word != openWord_) {
        fits_ = Close() && fits_;
        openWord_ = word;
    }
    openReads_.push_back(read);
}

// A whole word joins the run before it when it continues that run's reading.
bool WordPlan::Close() {
    if (openReads_.empty()) {
        return true;
    }
    const WordRead& read = openReads_.front();
    if (openReads_.size() == 1 && read.mask == kAllWhite) {
        if (!runs_.empty()) {
            struct Run& last = runs_.back();
            if (last.word + last.count == openWord_ && last.source + last.count == read.source &&
                last.shift == read.shift) {
                ++last.count;
                openReads_.clear();
                return true;
            }
        }
        runs_.push_back({openWord_, 1, read.source, read.shift});
        openReads_.clear();
        return true;
    }
    if (Gather()) {
        openReads_.clear();
        return true;
    }
    auto start = [](const WordRead& each) { return 64 * each.source + each.shift; };
    std::int64_t low = start(read);
    std::uint64_t mask = 0;
    for (const WordRead& each : openReads_) {
        low = std::min(low, start(each));
        mask |= each.mask;
    }
    const std::int64_t source = low >= 0 ? low / 64 : -((63 - low) / 64);
    mixed_.push_back({openWord_, source, static_cast<int>(low - 64 * source),
                      static_cast<int>(openReads_.size()), mask});
    bool fits = true;
    for (const WordRead& each : openReads_) {
        const std::int64_t offset = start(each) - low;
        fits = fits && offset < 64;
        parts_.push_back({each.mask, static_cast<int>(offset)});
    }
    openReads_.clear();
    return fits;
}

// A word whose columns all have a read, each column's pixels following the last column's, is
// gathered where that is fast.
bool WordPlan::Gather() {
    std::uint64_t covered = 0;
    for (const WordRead& read : openReads_) {
        covered |= read.mask;
    }
    if (covered != kAllWhite || !FastBitDeposit()) {
        return false;
    }
    ColumnSources columns;
    columns.first.fill(std::numeric_limits<std::int64_t>::max());
    columns.last.fill(std::numeric_limits<std::int64_t>::min());
    for (const WordRead& read : openReads_) {
        const std::int64_t start = 64 * read.source + read.shift;
        // Only the columns from the first masked one to the last.
        const int end = 64 - std::countr_zero(read.mask);
        for (int c = std::countl_zero(read.mask); c < end; ++c) {
            if ((read.mask >> (63 - c)) & 1) {
                columns.first[c] = std::min(columns.first[c], start + c);
                columns.last[c] = std::max(columns.last[c], start + c);
            }
        }
    }
    std::optional<GatherWord> word = PlanGather(openWord_, columns);
    if (word) {
        gathered_.push_back(*word);
    }
    return word.has_value();
}

// Mixed words with equally many parts follow each other, so the loop over their parts runs the
// same number of times word after word.
bool WordPlan::Finish() {
    fits_ = Close() && fits_;
    std::vector<std::size_t> firstPart(mixed_.size());
    std::size_t at = 0;
    for (std::size_t i = 0; i < mixed_.size(); ++i) {
        firstPart[i] = at;
        at += static_cast<std::size_t>(mixed_[i].parts);
    }
    std::vector<std::size_t> order(mixed_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return mixed_[a].parts < mixed_[b].parts;
    });
    std::vector<Mixed> mixed;
    std::vector<Part> parts;
    mixed.reserve(mixed_.size());
    parts.reserve(parts_.size());
    for (const std::size_t i : order) {
        mixed.push_back(mixed_[i]);
        const auto first = parts_.begin() + static_cast<std::ptrdiff_t>(firstPart[i]);
        parts.insert(parts.end(), first, first + mixed_[i].parts);
    }
    mixed_ = std::move(mixed);
    parts_ = std::move(parts);
    openReads_.clear();
    openReads_.shrink_to_fit();
    PlaceGatherBytes();
    return fits_;
}

// The gathered halves read bytes from a copy of the base row's words [gatherLow_, ...), a word
// more than they start in, so that each read of 8 bytes stays inside.
void WordPlan::PlaceGatherBytes() {
    if (gathered_.empty()) {
        return;
    }
    auto wordOf = [](std::int64_t byte) { return byte >= 0 ? byte / 8 : -((7 - byte) / 8); };
    std::int64_t low = wordOf(gathered_.front().halves[0].byte);
    std::int64_t high = low;
    for (const GatherWord& word : gathered_) {
        for (const GatherHalf& half : word.halves) {
            low = std::min(low, wordOf(half.byte));
            high = std::max(high, wordOf(half.byte));
        }
    }
    for (GatherWord& word : gathered_) {
        for (GatherHalf& half : word.halves) {
            half.byte -= 8 * low;
        }
    }
    gatherLow_ = low;
    gatherBytes_.resize(static_cast<std::size_t>(high - low + 2));
}

// Whole words inside the base row go without bounds checks. A mixed word shifts its window once
// per part and ANDs the parts with their unmasked pixels turned white, so that where two parts
// mask one pixel black wins.
template <typename Sink>
void WordPlan::Execute(const BitRow& row, const Sink& sink) const {
    const std::uint64_t* base = row.Words();
    const std::int64_t count = row.WordCount();
    [[maybe_unused]] const bool wide = WideVectors();
    for (const struct Run& run : runs_) {
        if (run.source >= 0 && run.source + run.count < count) {
#if defined(__x86_64__)
            if (wide) {
                MoveRunByBlocks(base + run.source, run.word, run.count, run.shift, sink);
                continue;
            }
#endif
            MoveRun(base + run.source, run.word, run.count, run.shift, sink);
        } else {
            for (std::int64_t i = 0; i < run.count; ++i) {
                sink.Whole(run.word + i, Read(base, count, run.source + i, run.shift));
            }
        }
    }
    const Part* part = parts_.data();
    for (const Mixed& word : mixed_) {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        if (word.source >= 0 && word.source + 2 < count) [[likely]] {
            const std::uint64_t* from = base + word.source;
            high = Funnel(from[0], from[1], word.shift);
            low = Funnel(from[1], from[2], word.shift);
        } else {
            high = ReadAtEdge(base, count, word.source, word.shift);
            low = ReadAtEdge(base, count, word.source + 1, word.shift);
        }
        std::uint64_t value = kAllWhite;
        for (int i = 0; i < word.parts; ++i) {
            value &= Funnel(high, low, part[i].offset) | ~part[i].mask;
        }
        part += word.parts;
        sink.Part(word.word, value, word.mask);
    }
    if (!gathered_.empty()) {
        GatherWords(gathered_, GatherBytes(base, count), sink);
    }
}

// The base row's words that the gathered halves read, as bytes in pixel order.
const std::uint8_t* WordPlan::GatherBytes(const std::uint64_t* base, std::int64_t count) const {
    const auto words = static_cast<std::int64_t>(gatherBytes_.size());
    std::uint64_t* to = gatherBytes_.data();
    if (gatherLow_ >= 0 && gatherLow_ + words <= count) {
        const std::uint64_t* from = base + gatherLow_;
        std::int64_t k = 0;
#if defined(__x86_64__)
        if (WideVectors()) {
            k = SwapWordBlocks(from, to, words, 0);
        }
#endif
        for (; k < words; ++k) {
            to[k] = SwapToBoardOrder(from[k]);
        }
    } else {
        for (std::int64_t k = 0; k < words; ++k) {
            to[k] = SwapToBoardOrder(WordOrWhite(base, count, gatherLow_ + k));
        }
    }
    return reinterpret_cast<const std::uint8_t*>(to);
}

void WordPlan::Build(const BitRow& base, BitRow& out, bool orMode) const {
    Execute(base, StoreSink{out.Words(), orMode ? 0 : kAllWhite});
}

void WordPlan::Combine(const BitRow& base, std::uint8_t* scan, std::size_t bytes,
                       bool orMode) const {
    if (orMode) {
        Execute(base, OrSink{scan, bytes});
    } else {
        Execute(base, AndSink{scan, bytes});
    }
}

namespace {

// Combines as many whole blocks as fit from the start of the range into kRows rows, `step`
// bytes apart, and returns how many bytes of a row they hold. Each block of `from` is read once
// for all the rows. Always inlined, so that the blocks live in the caller's vector registers.
template <typename Block, bool kOr, int kRows>
[[gnu::always_inline]] inline std::size_t CombineBlocksInto(std::uint8_t* to, std::size_t step,
                                                            const std::uint8_t* from,
                                                            std::size_t length) {
    std::size_t i = 0;
    for (; i + sizeof(Block) <= length; i += sizeof(Block)) {
        Block b;
        std::memcpy(&b, from + i, sizeof(b));
#pragma GCC unroll 4
        for (int r = 0; r < kRows; ++r) {
            std::uint8_t* at = to + static_cast<std::size_t>(r) * step + i;
            Block a;
            std::memcpy(&a, at, sizeof(a));
            a = static_cast<Block>(kOr ? a | b : a & b);
            std::memcpy(at, &a, sizeof(a));
        }
    }
    return i;
}

// The same for any number of rows, four at a time: rows repeat by the whole factor of the
// height, most often 2 or 4.
template <typename Block, bool kOr>
[[gnu::always_inline]] inline std::size_t CombineBlocks(std::uint8_t* to, std::size_t step,
                                                        int rows, const std::uint8_t* from,
                                                        std::size_t length) {
    std::size_t done = 0;
    for (; rows >= 4; rows -= 4, to += 4 * step) {
        done = CombineBlocksInto<Block, kOr, 4>(to, step, from, length);
    }
    switch (rows) {
        case 3:
            return CombineBlocksInto<Block, kOr, 3>(to, step, from, length);
        case 2:
            return CombineBlocksInto<Block, kOr, 2>(to, step, from, length);
        case 1:
            return CombineBlocksInto<Block, kOr, 1>(to, step, from, length);
        default:
            return done;
    }
}

// Combines `length` bytes into each row, whole blocks first. A last part shorter than a block
// is combined as the block that ends with the range, over bytes that already hold the result:
// AND and OR leave those as they are. False, doing nothing, where the range is shorter than a
// block.
template <typename Block, bool kOr>
[[gnu::always_inline]] inline bool CombineRange(std::uint8_t* to, std::size_t step, int rows,
                                                const std::uint8_t* from, std::size_t length) {
    if (length < sizeof(Block)) {
        return false;
    }
    if (CombineBlocks<Block, kOr>(to, step, rows, from, length) < length) {
        const std::size_t last = length - sizeof(Block);
        CombineBlocks<Block, kOr>(to + last, step, rows, from + last, sizeof(Block));
    }
    return true;
}

// Two words at a time through the compiler's vector type, so that the loop uses vector
// registers on any target; shorter ranges by words or bytes.
template <bool kOr>
void CombineMemory(std::uint8_t* to, std::size_t step, int rows, const std::uint8_t* from,
                   std::size_t length) {
    using Block = std::uint64_t __attribute__((vector_size(16)));
    if (!CombineRange<Block, kOr>(to, step, rows, from, length) &&
        !CombineRange<std::uint64_t, kOr>(to, step, rows, from, length)) {
        CombineBlocks<std::uint8_t, kOr>(to, step, rows, from, length);
    }
}

#if defined(__x86_64__)
// Four words at a time in 256-bit vectors, where the processor has them (WideVectors); false
// for a range shorter than one vector.
template <bool kOr>
[[gnu::target("avx2")]] bool CombineWide(std::uint8_t* to, std::size_t step, int rows,
                                         const std::uint8_t* from, std::size_t length) {
    return CombineRange<WordBlock, kOr>(to, step, rows, from, length);
}
#endif

// The built row holds the board's bytes in scan line order, so words [first, end) are combined
// as bytes, up to the end of the scan line.
template <bool kOr>
void CombineBuiltRows(const BitRow& built, std::int64_t first, std::int64_t end, std::uint8_t* scan,
                      std::size_t bytes, int rows) {
    const std::size_t step = bytes;  // the scan lines follow each other
    const auto begin = static_cast<std::size_t>(first) * 8;
    const std::size_t stop = std::min(static_cast<std::size_t>(end) * 8, bytes);
    if (stop <= begin) {
        return;
    }
    std::uint8_t* to = scan + begin;
    const auto* from = reinterpret_cast<const std::uint8_t*>(built.Words()) + begin;
    const std::size_t length = stop - begin;
#if defined(__x86_64__)
    if (WideVectors() && CombineWide<kOr>(to, step, rows, from, length)) {
        return;
    }
#endif
    CombineMemory<kOr>(to, step, rows, from, length);
}

}  // namespace

void CombineBuiltWords(const BitRow& built, std::int64_t first, std::int64_t end,
                       std::uint8_t* scan, std::size_t bytes, int rows, bool orMode) {
    if (orMode) {
        CombineBuiltRows<true>(built, first, end, scan, bytes, rows);
    } else {
        CombineBuiltRows<false>(built, first, end, scan, bytes, rows);
    }
}

}  // namespace render
