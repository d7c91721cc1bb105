#include "raster/InkGrowth.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "raster/MonoBits.h"

namespace raster {

namespace {

using Word = std::uint64_t;

// The disk as nested rectangles: the rows within `reach` join the ink, then the row is spread
// `spread` pixels further across. Spreading the sum of the rectangles' half-widths in turn
// (widest rectangle first) covers each row offset by exactly its half-width.
struct DiskBand {
    int reach;
    int spread;
};

std::vector<DiskBand> Bands(const InkDisk& disk) {
    std::vector<DiskBand> bands;
    for (int dy = 0; dy <= disk.Reach(); ++dy) {
        const int width = disk.HalfWidth(dy);
        const int next = dy < disk.Reach() ? disk.HalfWidth(dy + 1) : 0;
        if (width != next || dy == disk.Reach()) {
            bands.push_back({dy, width - next});
        }
    }
    return bands;
}

// Rows of ink as words with zero words on both sides, so that shifted reads need no bounds.
class InkRows final {
public:
    InkRows(std::size_t words, std::size_t pad, std::size_t rows)
        : words_(words), pad_(pad), rowSize_(words + 2 * pad), data_(rowSize_ * rows, 0) {}
    Word* Row(std::size_t index) { return data_.data() + index * rowSize_ + pad_; }
    std::size_t Words() const { return words_; }

private:
    std::size_t words_;
    std::size_t pad_;
    std::size_t rowSize_;
    std::vector<Word> data_;
};

// One row of the bitmap as ink bits; the bits past the width are not ink.
void LoadInk(const Bitmap& mono, int y, Ink ink, Word* out, std::size_t words) {
    const std::uint8_t* row = mono.ScanLine(y);
    const Word flip = ink == Ink::Black ? monobits::kAllOnes : 0;
    for (std::size_t i = 0; i < words; ++i) {
        out[i] = monobits::LoadWord(row, mono.Stride(), i) ^ flip;
    }
    const unsigned tail = static_cast<unsigned>(mono.Width()) % 64;
    if (tail != 0) {
        out[words - 1] &= monobits::RangeMask(0, tail);
    }
}

// The ink bits back as a bitmap row; everything past the width, padding included, is white.
void StoreInk(const Word* ink, Ink colour, Bitmap& out, int y, std::size_t words) {
    std::uint8_t* row = out.ScanLine(y);
    const std::size_t rowBytes = out.Stride();
    const Word flip = colour == Ink::Black ? monobits::kAllOnes : 0;
    const unsigned tail = static_cast<unsigned>(out.Width()) % 64;
    for (std::size_t i = 0; i < words; ++i) {
        Word raw = ink[i] ^ flip;
        if (i + 1 == words && tail != 0) {
            raw |= ~monobits::RangeMask(0, tail);
        }
        if (i * 8 + 8 <= rowBytes) {
            monobits::StoreFull(row + i * 8, raw);
        } else {
            const Word bytes = __builtin_bswap64(raw);
            std::memcpy(row + i * 8, &bytes, rowBytes - i * 8);
        }
    }
}

// Four words at a time, kept in memory between the steps of a loop; GCC splits the blocks into
// two halves where AVX2 is missing. Passing them by pointer keeps them out of the calling
// convention, which differs with and without AVX.
using Block = std::uint64_t __attribute__((vector_size(32)));
constexpr std::size_t kBlockWords = 4;

[[gnu::always_inline]] inline void Load(Block* block, const Word* at) {
    std::memcpy(block, at, sizeof *block);
}
[[gnu::always_inline]] inline void Store(Word* at, const Block* block) {
    std::memcpy(at, block, sizeof *block);
}

// One doubling step: every ink bit also marks the bits `shift` to either side. `words` is a
// whole number of blocks.
[[gnu::target_clones("avx2", "default")]] void SpreadStep(const Word* in, Word* out,
                                                          std::size_t words, int shift) {
    const auto q = static_cast<std::ptrdiff_t>(shift / 64);
    const auto b = static_cast<unsigned>(shift % 64);
    const auto n = static_cast<std::ptrdiff_t>(words);
    Block here, ahead, ahead2, behind, behind2;
    for (std::ptrdiff_t i = 0; i < n; i += kBlockWords) {
        Load(&here, in + i);
        Load(&ahead, in + i + q);
        Load(&behind, in + i - q);
        if (b != 0) {
            Load(&ahead2, in + i + q + 1);
            Load(&behind2, in + i - q - 1);
            ahead = (ahead << b) | (ahead2 >> (64 - b));
            behind = (behind >> b) | (behind2 << (64 - b));
        }
        here |= ahead | behind;
        Store(out + i, &here);
    }
}

// acc |= each of the rows; four rows to a pass keep the passes over acc few.
[[gnu::target_clones("avx2", "default")]] void OrRows(Word* acc, const Word* const* rows,
                                                      std::size_t count, std::size_t words) {
    Block sum, row;
    for (std::size_t r = 0; r < count; r += 4) {
        const std::size_t group = std::min<std::size_t>(4, count - r);
        for (std::size_t i = 0; i < words; i += kBlockWords) {
            Load(&sum, acc + i);
            for (std::size_t k = 0; k < group; ++k) {
                Load(&row, rows[r + k] + i);
                sum |= row;
            }
            Store(acc + i, &sum);
        }
    }
}

// Spreads the row `amount` pixels to either side in steps that double the reach each time.
Word* Spread(Word* row, Word* spare, std::size_t words, int amount) {
    int reach = 0;
    while (reach < amount) {
        const int step = std::min(reach + 1, amount - reach);
        SpreadStep(row, spare, words, step);
        std::swap(row, spare);
        reach += step;
    }
    return row;
}

class Grower final {
public:
    Grower(const Bitmap& mono, const InkDisk& disk, Ink ink)
        : mono_(mono),
          ink_(ink),
          bands_(Bands(disk)),
          ringSize_(2 * static_cast<std::size_t>(disk.Reach()) + 1),
          words_((static_cast<std::size_t>(mono.Width()) + 63) / 64),
          blockWords_((words_ + kBlockWords - 1) / kBlockWords * kBlockWords),
          ring_(blockWords_, 0, ringSize_),
          work_(blockWords_, static_cast<std::size_t>(disk.HalfWidth(0)) / 64 + 2, 2) {}

    Bitmap Run() {
        Bitmap out = Bitmap::Unfilled(mono_.Width(), mono_.Height(), PixelFormat::Mono1);
        const int reach = static_cast<int>(ringSize_ / 2);
        for (int y = 0; y < std::min(reach, mono_.Height()); ++y) {
            Load(y);
        }
        for (int y = 0; y < mono_.Height(); ++y) {
            if (y + reach < mono_.Height()) {
                Load(y + reach);
            }
            StoreInk(Row(y), ink_, out, y, words_);
        }
        return out;
    }

private:
    void Load(int y) { LoadInk(mono_, y, ink_, ring_.Row(Slot(y)), words_); }
    std::size_t Slot(int y) const { return static_cast<std::size_t>(y) % ringSize_; }

    // Adds the bitmap rows y - to .. y - from and y + from .. y + to that exist.
    void AddRows(Word* acc, int y, int from, int to) {
        rows_.clear();
        for (int dy = from; dy <= to; ++dy) {
            AddRow(y - dy);
            if (dy != 0) {
                AddRow(y + dy);
            }
        }
        OrRows(acc, rows_.data(), rows_.size(), blockWords_);
    }

    void AddRow(int row) {
        if (row >= 0 && row < mono_.Height()) {
            rows_.push_back(ring_.Row(Slot(row)));
        }
    }

    // The grown ink of row y, from the rows around it held in the ring.
    const Word* Row(int y) {
        Word* acc = work_.Row(0);
        Word* spare = work_.Row(1);
        std::fill(acc, acc + blockWords_, Word{0});
        int done = -1;
        for (const DiskBand& band : bands_) {
            AddRows(acc, y, done + 1, band.reach);
            Word* spread = Spread(acc, spare, blockWords_, band.spread);
            spare = spread == acc ? spare : acc;
            acc = spread;
            done = band.reach;
        }
        return acc;
    }

    const Bitmap& mono_;
    Ink ink_;
    std::vector<DiskBand> bands_;
    std::size_t ringSize_;
    std::size_t words_;       // words of a bitmap row
    std::size_t blockWords_;  // the same, rounded up to whole blocks
    InkRows ring_;
    InkRows work_;
    std::vector<const Word*> rows_;
};

}  // namespace

Bitmap GrowInk(const Bitmap& mono, const InkDisk& disk, Ink ink) {
    return Grower(mono, disk, ink).Run();
}

}  // namespace raster
