#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/BitRow.h"
#include "render/TwoWayStretchAxis.h"

namespace render {

// The columns of an unmirrored stretch whose scale lies near a whole number n, described as
// moves of whole words. The base row is the source row itself (n = 1) or the source row with
// every pixel repeated n times; each visible target column reads one bit of it, and over long
// stretches of columns that bit lies a constant distance away. Those stretches are the
// segments, planned as masked word copies. Where a target column takes two source pixels (shrinking
// a little), the base row's first pixel of the pair is first blackened when its neighbour is black,
// so that black wins.
class ColumnShiftMap final {
public:
    // Target columns [begin, end) read base bit t - shift.
    struct Segment {
        std::int64_t begin;
        std::int64_t end;
        std::int64_t shift;
    };

    explicit ColumnShiftMap(const TwoWayStretchAxis& axis);

    // False where the stretch is mirrored, shrinks below half, or breaks into so many segments
    // that moving words would not pay.
    bool Usable() const { return usable_; }
    int Factor() const { return factor_; }
    bool HasPairs() const { return !pairStarts_.empty(); }
    const std::vector<BitRow::WordMask>& PairStarts() const { return pairStarts_; }
    // The segments as word copies from the base row to board columns, in word order.
    const std::vector<BitRow::WordCopy>& Copies() const { return copies_; }
    // Each byte of source pixels spread to Factor() bytes, right-aligned.
    const std::array<std::uint64_t, 256>& SpreadTable() const { return spreadTable_; }

private:
    bool Plan(const TwoWayStretchAxis& axis);
    void MarkPairStart(std::int64_t source);
    void PlanCopies();
    void MakeSpreadTable();

    bool usable_ = false;
    int factor_ = 1;
    std::vector<BitRow::WordMask> pairStarts_;
    std::vector<Segment> segments_;
    std::vector<BitRow::WordCopy> copies_;
    std::array<std::uint64_t, 256> spreadTable_{};
};

}  // namespace render
