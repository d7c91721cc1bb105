#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/BitRow.h"
#include "render/TwoWayStretchAxis.h"
#include "render/WordPlan.h"

namespace render {

// The columns of an unmirrored stretch whose scale lies near a whole number n, described as
// moves of whole words. The base row is the source row itself (n = 1) or the source row with
// every pixel repeated n times; each visible target column reads one bit of it, and over long
// stretches of columns that bit lies a constant distance away. Those stretches are the
// segments, planned as masked word reads. Where a target column takes two source pixels
// (shrinking a little), it is the last column of one segment and the first of the next, and the
// two reads are combined so that black wins.
class ColumnShiftMap final {
public:
    // Target columns [begin, end) read base bit t - shift. A segment that follows a column taking
    // two sources begins on that column, which reads the second source through it.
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
    // The segments as reads of whole words from the base row into board words.
    const WordPlan& Plan() const { return plan_; }
    // Each byte of source pixels spread to Factor() bytes, right-aligned.
    const std::array<std::uint64_t, 256>& SpreadTable() const { return spreadTable_; }

private:
    static std::size_t SegmentLimit(const TwoWayStretchAxis& axis);
    bool PlanSegments(const TwoWayStretchAxis& axis);
    bool PlanEnlargedSegments(const TwoWayStretchAxis& axis);
    bool PlanWords();
    void MakeSpreadTable();

    bool usable_ = false;
    int factor_ = 1;
    std::vector<Segment> segments_;
    WordPlan plan_;
    std::array<std::uint64_t, 256> spreadTable_{};
};

}  // namespace render
