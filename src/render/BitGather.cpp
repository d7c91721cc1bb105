/*
 * Turns the pixel ranges of 64 columns into bit masks, two for each half of 32 columns. PlanGather
 * checks the order of the columns first, since PlanHalf relies on it, and returns nothing if
 * either half spans too far.
 */
#include "render/BitGather.h"

namespace render {

namespace {

// Half of a word's columns, [from, from + 32): relative to the byte of the first pixel they
// take.
std::optional<GatherHalf> PlanHalf(const ColumnSources& columns, int from) {
    const std::int64_t start = columns.first[from];
    // Rounds down for negative starts too: pixel -3 gives (7 + 3) / 8 = 1, so byte -1 and origin
    // -8.
    const std::int64_t byte = start >= 0 ? start / 8 : -((7 - start) / 8);
    const std::int64_t origin = 8 * byte;
    // The columns rise, so the last one reaches furthest: 32 pairs from pixel 8 end at offset 63
    // and fit, from pixel 9 at 64 and do not.
    if (columns.last[from + 31] - origin > 63) {
        return std::nullopt;
    }
    GatherHalf half{byte, ~std::uint64_t{0}, 0};
    for (int c = from; c < from + 32; ++c) {
        const std::uint64_t bit = std::uint64_t{1} << (63 - (columns.first[c] - origin));
        half.keep |= bit;
        if (columns.last[c] != columns.first[c]) {
            half.unpaired &= ~bit;
        }
    }
    return half;
}

}  // namespace

std::optional<GatherWord> PlanGather(std::int64_t word, const ColumnSources& columns) {
    for (int c = 0; c < 64; ++c) {
        if (columns.last[c] < columns.first[c] || columns.last[c] - columns.first[c] > 1 ||
            (c > 0 && columns.first[c] <= columns.last[c - 1])) {
            return std::nullopt;
        }
    }
    const std::optional<GatherHalf> left = PlanHalf(columns, 0);
    const std::optional<GatherHalf> right = PlanHalf(columns, 32);
    if (!left || !right) {
        return std::nullopt;
    }
    return GatherWord{word, {*left, *right}};
}

}  // namespace render
