#include "raster/MonoStretch.h"

#include <algorithm>
#include <vector>

#include "raster/MonoBits.h"
#include "raster/MonoRowMapper.h"
#include "raster/RasterOps.h"

namespace raster {

using namespace monobits;

namespace {

// Loads source words into `buf` (reversed for a mirrored mapping), ANDing them into what is
// there when `combine` is set: the rows a shrunken target row takes are combined before the
// horizontal pass, so black wins.
template <bool mirrored>
void LoadRow(const Bitmap& src, int y, const MonoRowMapper& mapper, bool combine,
             std::uint64_t* buf) {
    const std::uint8_t* row = src.ScanLine(y);
    const std::size_t first = mapper.SrcFirstWord();
    const std::size_t count = mapper.SrcWords();
    auto at = [count](std::size_t w) { return mirrored ? count - 1 - w : w; };
    // Only the row's last word can reach past its end.
    const std::size_t full = std::min(count, src.Stride() / 8 - std::min(first, src.Stride() / 8));
    const std::uint8_t* bytes = row + first * 8;
    for (std::size_t w = 0; w < full; ++w) {
        const std::uint64_t word =
            mirrored ? LoadFullReversed(bytes + w * 8) : LoadFull(bytes + w * 8);
        buf[at(w)] = combine ? buf[at(w)] & word : word;
    }
    for (std::size_t w = full; w < count; ++w) {
        std::uint64_t word = LoadPartial(row, src.Stride(), first + w);
        word = mirrored ? ReverseBits(word) : word;
        buf[at(w)] = combine ? buf[at(w)] & word : word;
    }
}

void LoadRows(const Bitmap& src, int y, int rows, const MonoRowMapper& mapper, std::uint64_t* buf) {
    for (int r = 0; r < rows; ++r) {
        if (mapper.Mirrored()) {
            LoadRow<true>(src, y + r, mapper, r > 0, buf);
        } else {
            LoadRow<false>(src, y + r, mapper, r > 0, buf);
        }
    }
}

// Combines the mapped row with target row y, touching only the visible pixels. Words between
// the first and the last are whole and lie inside the row.
template <RasterOp op>
void StoreRow(Bitmap& dst, int y, const StretchRunTable& xs, const MonoRowMapper& mapper,
              const std::uint64_t* pattern) {
    std::uint8_t* row = dst.ScanLine(y);
    const std::size_t stride = dst.Stride();
    const std::size_t firstWord = mapper.DstFirstWord();
    const std::size_t lastWord = firstWord + mapper.DstWords() - 1;
    const auto lo = static_cast<unsigned>(xs.First() % 64);
    const auto hi = static_cast<unsigned>((xs.First() + xs.Count() - 1) % 64 + 1);
    auto combine = [&](std::size_t word, std::uint64_t mask) {
        const std::uint64_t old = LoadWord(row, stride, word);
        StoreMasked(row, stride, word, ApplyRasterOp(op, old, pattern[word - firstWord]), mask);
    };
    if (firstWord == lastWord) {
        combine(firstWord, RangeMask(lo, hi));
        return;
    }
    combine(firstWord, RangeMask(lo, 64));
    for (std::size_t word = firstWord + 1; word < lastWord; ++word) {
        std::uint8_t* bytes = row + word * 8;
        StoreFull(bytes, ApplyRasterOp(op, LoadFull(bytes), pattern[word - firstWord]));
    }
    combine(lastWord, RangeMask(0, hi));
}

template <RasterOp op>
void StretchRows(Bitmap& dst, const Bitmap& src, const StretchRunTable& xs,
                 const StretchRunTable& ys) {
    const MonoRowMapper mapper(xs);
    std::vector<std::uint64_t> srcRow(mapper.SrcWords() + 1);
    std::vector<std::uint64_t> pattern(mapper.DstWords());
    for (int ky = 0; ky < ys.Count(); ++ky) {
        // A target row that takes the same source rows as the one above repeats its pattern.
        if (ky == 0 || ys.Lo(ky) != ys.Lo(ky - 1) || ys.Len(ky) != ys.Len(ky - 1)) {
            LoadRows(src, ys.Lo(ky), ys.Len(ky), mapper, srcRow.data());
            mapper.Map(srcRow.data(), pattern.data());
        }
        StoreRow<op>(dst, ys.First() + ky, xs, mapper, pattern.data());
    }
}

}  // namespace

void MonoStretch(Bitmap& dst, const Bitmap& src, const StretchRunTable& xs,
                 const StretchRunTable& ys, RasterOp op) {
    switch (op) {
        case RasterOp::SrcCopy:
            return StretchRows<RasterOp::SrcCopy>(dst, src, xs, ys);
        case RasterOp::SrcInvert:
            return StretchRows<RasterOp::SrcInvert>(dst, src, xs, ys);
        case RasterOp::SrcAnd:
            return StretchRows<RasterOp::SrcAnd>(dst, src, xs, ys);
        case RasterOp::SrcPaint:
            return StretchRows<RasterOp::SrcPaint>(dst, src, xs, ys);
    }
}

}  // namespace raster
