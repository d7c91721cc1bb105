#include "raster/MonoStretch.h"

#include <algorithm>
#include <vector>

#include "raster/MonoBits.h"
#include "raster/MonoRowMapper.h"
#include "raster/RasterOps.h"

namespace raster {

using namespace monobits;

namespace {

// Loads source words into `buf`, ANDing them into what is there when `combine` is set: the
// rows a shrunken target row takes are combined before the horizontal pass, so black wins.
void LoadRow(const Bitmap& src, int y, const MonoRowMapper& mapper, bool combine,
             std::uint64_t* buf) {
    const std::uint8_t* row = src.ScanLine(y);
    for (std::size_t w = 0; w < mapper.SrcWords(); ++w) {
        const std::uint64_t word = LoadWord(row, src.Stride(), mapper.SrcFirstWord() + w);
        buf[w] = combine ? buf[w] & word : word;
    }
}

// Combines the mapped row with target row y, touching only the visible pixels.
void StoreRow(Bitmap& dst, int y, const StretchAxis& xs, const MonoRowMapper& mapper,
              const std::uint64_t* pattern, RasterOp op) {
    std::uint8_t* row = dst.ScanLine(y);
    const std::size_t firstWord = mapper.DstFirstWord();
    const std::size_t last = static_cast<std::size_t>(xs.First()) + xs.Count() - 1;
    for (std::size_t w = 0; w < mapper.DstWords(); ++w) {
        const std::size_t word = firstWord + w;
        const unsigned lo = w == 0 ? static_cast<unsigned>(xs.First() % 64) : 0;
        const unsigned hi = word == last / 64 ? static_cast<unsigned>(last % 64 + 1) : 64;
        const std::uint64_t old = LoadWord(row, dst.Stride(), word);
        StoreMasked(row, dst.Stride(), word, ApplyRasterOp(op, old, pattern[w]), RangeMask(lo, hi));
    }
}

}  // namespace

void MonoStretch(Bitmap& dst, const Bitmap& src, const StretchAxis& xs, const StretchAxis& ys,
                 RasterOp op) {
    MonoRowMapper mapper(xs);
    std::vector<std::uint64_t> srcRow(mapper.SrcWords() + 1);
    std::vector<std::uint64_t> pattern(mapper.DstWords());
    for (int ky = 0; ky < ys.Count(); ++ky) {
        // A target row that takes the same source rows as the one above repeats its pattern.
        if (ky == 0 || ys.Lo(ky) != ys.Lo(ky - 1) || ys.Len(ky) != ys.Len(ky - 1)) {
            for (int r = 0; r < ys.Len(ky); ++r) {
                LoadRow(src, ys.Lo(ky) + r, mapper, r > 0, srcRow.data());
            }
            mapper.Map(srcRow.data(), pattern.data());
        }
        StoreRow(dst, ys.First() + ky, xs, mapper, pattern.data(), op);
    }
}

}  // namespace raster
