#include "render/ColumnShiftMap.h"

#include <algorithm>

#include "render/BoardWords.h"

namespace render {

namespace {

// The largest repetition whose spread byte still fits one 64-bit table entry.
constexpr std::int64_t kMaxFactor = 8;

}  // namespace

ColumnShiftMap::ColumnShiftMap(const TwoWayStretchAxis& axis) {
    if (axis.Empty() || axis.Mirrored()) {
        return;
    }
    const std::int64_t d = axis.Extent();
    const std::int64_t s = axis.SourceLength();
    factor_ = static_cast<int>(std::max<std::int64_t>((d + s / 2) / s, 1));
    // Below half a target column could take three or more sources.
    if (factor_ > kMaxFactor || s >= 2 * d) {
        return;
    }
    usable_ = PlanSegments(axis);
    if (usable_) {
        usable_ = PlanWords();
    }
    if (usable_ && factor_ > 1) {
        MakeSpreadTable();
    }
}

// A segment costs about two word moves; past one per 16 columns the runs are cheaper.
std::size_t ColumnShiftMap::SegmentLimit(const TwoWayStretchAxis& axis) {
    return static_cast<std::size_t>(std::max<std::int64_t>((axis.End() - axis.First()) / 16, 4));
}

// Follows the columns left to right and keeps the current distance to the base bit for as long
// as the bit it points to still belongs to the column's source pixel.
bool ColumnShiftMap::PlanSegments(const TwoWayStretchAxis& axis) {
    const std::int64_t n = factor_;
    if (n > 1) {
        return PlanEnlargedSegments(axis);
    }
    const std::size_t limit = SegmentLimit(axis);
    const std::int64_t d = axis.Extent();
    const std::int64_t s = axis.SourceLength();
    // Column index i takes sources from floor(i*s/d); the quotient and its remainder are carried
    // from column to column instead of dividing for each.
    const std::int64_t first = axis.First() - axis.Origin();
    std::int64_t begin = first * s / d;
    std::int64_t remainder = first * s - begin * d;
    std::int64_t shift = 0;
    // A column that takes two sources reads the first through its own segment and the second
    // through the next one, which therefore starts a column early; the plan ANDs the two.
    bool pairBefore = false;
    for (std::int64_t t = axis.First(); t < axis.End(); ++t) {
        std::int64_t next = begin;
        std::int64_t nextRemainder = remainder + s;
        while (nextRemainder >= d) {
            nextRemainder -= d;
            ++next;
        }
        const std::int64_t end = std::max(next, begin + 1);
        if (end - begin != 1 && (end - begin != 2 || n != 1)) {
            return false;
        }
        const std::int64_t low = n * begin;
        const std::int64_t bit = std::clamp(t - shift, low, low + n - 1);
        if (t == axis.First() || bit != t - shift) {
            shift = t - bit;
            segments_.push_back({pairBefore ? t - 1 : t, t, shift});
            if (segments_.size() > limit) {
                return false;
            }
        }
        segments_.back().end = t + 1;
        pairBefore = end - begin == 2;
        begin = next;
        remainder = nextRemainder;
    }
    // The last column's second source, when it takes two.
    if (pairBefore) {
        const std::int64_t t = axis.End() - 1;
        segments_.push_back({t, t + 1, t - (t - shift + 1)});
    }
    return true;
}

// The same for a whole factor of two or more, where every column takes one source pixel and
// each source pixel about n columns: it goes source pixel by source pixel. The columns of
// source j are indices ceil(j * d / s) to ceil((j + 1) * d / s) - 1; those past the end of j's
// n base bits each start a segment of their own.
bool ColumnShiftMap::PlanEnlargedSegments(const TwoWayStretchAxis& axis) {
    const std::int64_t n = factor_;
    const std::size_t limit = SegmentLimit(axis);
    const std::int64_t d = axis.Extent();
    const std::int64_t s = axis.SourceLength();
    std::int64_t source = (axis.First() - axis.Origin()) * s / d;
    // (source + 1) * d as quotient and remainder by s.
    std::int64_t quotient = (source + 1) * d / s;
    std::int64_t remainder = (source + 1) * d - quotient * s;
    std::int64_t shift = 0;
    for (std::int64_t begin = axis.First(); begin < axis.End(); ++source) {
        const std::int64_t end =
            std::min(axis.Origin() + quotient + (remainder > 0 ? 1 : 0), axis.End());
        const std::int64_t low = n * source;
        const std::int64_t high = low + n - 1;
        if (segments_.empty() || begin - shift < low || begin - shift > high) {
            shift = begin - std::clamp(begin - shift, low, high);
            segments_.push_back({begin, begin, shift});
        }
        for (std::int64_t t = std::max(begin + 1, high + 1 + shift); t < end; ++t) {
            segments_.back().end = t;
            shift = t - high;
            segments_.push_back({t, t, shift});
        }
        if (segments_.size() > limit) {
            return false;
        }
        segments_.back().end = end;
        begin = end;
        quotient += d / s;
        remainder += d % s;
        if (remainder >= s) {
            remainder -= s;
            ++quotient;
        }
    }
    return true;
}

// Each segment reads its words once; a word that several segments share gets a masked read from
// each.
bool ColumnShiftMap::PlanWords() {
    for (const Segment& segment : segments_) {
        // Word k of the board reads from pixel 64k - shift = 64(k + q) + r of the base row.
        const std::int64_t q =
            -segment.shift >= 0 ? -segment.shift / 64 : -((segment.shift + 63) / 64);
        const int r = static_cast<int>(-segment.shift - 64 * q);
        for (std::int64_t k = segment.begin / 64; k * 64 < segment.end; ++k) {
            const std::int64_t from = std::max<std::int64_t>(segment.begin - k * 64, 0);
            const std::int64_t to = std::min<std::int64_t>(segment.end - k * 64, 64);
            const std::uint64_t mask =
                (kAllWhite >> from) & (to == 64 ? kAllWhite : ~(kAllWhite >> to));
            plan_.Add(k, {k + q, r, mask});
        }
    }
    return plan_.Finish();
}

// A byte's spread is its upper seven bits' spread followed by its last bit, factor_ times.
void ColumnShiftMap::MakeSpreadTable() {
    const std::uint64_t fill = (std::uint64_t{1} << factor_) - 1;
    for (std::size_t byte = 1; byte < spreadTable_.size(); ++byte) {
        spreadTable_[byte] = (spreadTable_[byte >> 1] << factor_) | ((byte & 1) != 0 ? fill : 0);
    }
}

}  // namespace render
