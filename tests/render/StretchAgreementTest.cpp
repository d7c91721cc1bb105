#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "raster/StretchRunTable.h"
#include "render/RunMap.h"
#include "render/TwoWayStretchAxis.h"

// Blits and board drawing stretch by one rule, built twice: as a table of source runs per target
// pixel and as arithmetic that also maps source runs back to target pixels. These tests hold the
// arithmetic, both ways, to the table.

namespace {

using raster::StretchRunTable;
using render::RunMap;
using render::TwoWayStretchAxis;

struct Axis {
    std::int64_t origin;
    std::int64_t extent;
    std::int64_t source;
    std::int64_t limit;
};

// The visible target pixels whose source run meets sources [j0, j1), as one range; the table
// gives them in ascending target order, so they are contiguous.
void TableTargets(const StretchRunTable& table, std::int64_t j0, std::int64_t j1,
                  std::int64_t& begin, std::int64_t& end) {
    bool found = false;
    begin = end = 0;
    for (int k = 0; k < table.Count(); ++k) {
        if (table.Lo(k) < j1 && j0 < table.Lo(k) + table.Len(k)) {
            const std::int64_t t = table.First() + k;
            begin = found ? begin : t;
            end = t + 1;
            found = true;
        }
    }
}

// Empty when the arithmetic and the table agree on the axis, else their first difference.
std::string FirstDifference(const Axis& a) {
    const TwoWayStretchAxis axis(a.origin, a.extent, a.source, a.limit);
    const StretchRunTable table = StretchRunTable::Make(
        static_cast<int>(a.origin), static_cast<int>(a.extent), static_cast<int>(a.limit), 0,
        static_cast<int>(a.source), static_cast<int>(a.source));
    std::ostringstream out;
    out << "origin " << a.origin << ", extent " << a.extent << ", source " << a.source << ", limit "
        << a.limit << ": ";
    if (axis.Empty() != table.Empty()) {
        return out.str() + "one is empty, the other not";
    }
    if (table.Empty()) {
        return {};
    }
    if (axis.First() != table.First() || axis.End() != table.First() + table.Count()) {
        out << "visible targets [" << axis.First() << ", " << axis.End() << ") against ["
            << table.First() << ", " << table.First() + table.Count() << ")";
        return out.str();
    }
    // Each target pixel looked up, and all of them walked in turn.
    TwoWayStretchAxis::Walk walk(axis);
    for (int k = 0; k < table.Count(); ++k, walk.Next()) {
        std::int64_t begin = 0;
        std::int64_t end = 0;
        axis.SourceOf(table.First() + k, begin, end);
        if (begin != table.Lo(k) || end != table.Lo(k) + table.Len(k)) {
            out << "target " << table.First() + k << " takes [" << begin << ", " << end
                << ") against [" << table.Lo(k) << ", " << table.Lo(k) + table.Len(k) << ")";
            return out.str();
        }
        if (walk.Begin() != begin || walk.End() != end) {
            out << "walking, target " << table.First() + k << " takes [" << walk.Begin() << ", "
                << walk.End() << ") against [" << begin << ", " << end << ")";
            return out.str();
        }
    }
    std::int64_t sourceBegin = 0;
    std::int64_t sourceEnd = 0;
    axis.VisibleSource(sourceBegin, sourceEnd);
    if (sourceBegin != table.SrcBegin() || sourceEnd != table.SrcEnd()) {
        out << "visible source [" << sourceBegin << ", " << sourceEnd << ") against ["
            << table.SrcBegin() << ", " << table.SrcEnd() << ")";
        return out.str();
    }
    // Backwards: every short run of visible sources, as the painter looks runs up.
    const RunMap runs(axis, sourceBegin, sourceEnd);
    for (std::int64_t j0 = sourceBegin; j0 < sourceEnd; ++j0) {
        for (std::int64_t j1 = j0 + 1; j1 <= std::min(sourceEnd, j0 + 4); ++j1) {
            std::int64_t begin = 0;
            std::int64_t end = 0;
            runs.TargetOf(j0, j1, begin, end);
            std::int64_t expectedBegin = 0;
            std::int64_t expectedEnd = 0;
            TableTargets(table, j0, j1, expectedBegin, expectedEnd);
            if (begin != expectedBegin || end != expectedEnd) {
                out << "sources [" << j0 << ", " << j1 << ") reach [" << begin << ", " << end
                    << ") against [" << expectedBegin << ", " << expectedEnd << ")";
                return out.str();
            }
        }
    }
    return {};
}

// Every small axis: growing, shrinking and equal sizes, mirrored or not, inside the target,
// cut at either side, or beside it.
TEST(StretchAgreement, EverySmallAxis) {
    int checked = 0;
    for (std::int64_t source = 1; source <= 9; ++source) {
        for (std::int64_t extent = -14; extent <= 14; ++extent) {
            for (std::int64_t origin = -16; origin <= 28; ++origin) {
                const std::string difference = FirstDifference({origin, extent, source, 12});
                ASSERT_EQ(difference, "");
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 9 * 29 * 45);
}

// Large sizes and origins far outside the target, where the products of the rule need 64 bits
// and rounding near a ratio of one decides the runs.
TEST(StretchAgreement, LargeAxes) {
    const Axis axes[] = {
        {-2000000000, 2100000000, 1 << 20, 64},  // growing, seen deep inside
        {1000064, -(1 << 30), 1 << 20, 64},      // mirrored, seen deep inside
        {0, 300, 100000, 64},                    // shrinking hard
        {-5, -300, 100000, 64},                  // beside the target
        {37, 1000, 999, 1100},                   // just growing
        {-400, 999, 1000, 640},                  // just shrinking, cut at the left
        {1003, -1001, 1000, 1100},               // mirrored, cut at the right
    };
    for (const Axis& axis : axes) {
        EXPECT_EQ(FirstDifference(axis), "");
    }
}

}  // namespace
