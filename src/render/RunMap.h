#pragma once

#include <cstdint>
#include <vector>

#include "render/TwoWayStretchAxis.h"

namespace render {

// Where runs of source pixels land on one stretch axis, for every run within a source range.
// Artwork rows hold many runs; looking their ends up here saves two divisions per run.
class RunMap final {
public:
    RunMap(const TwoWayStretchAxis& axis, std::int64_t sourceBegin, std::int64_t sourceEnd);

    // Target coordinates, clipped, of the pixels that take sources [sourceBegin, sourceEnd),
    // a run within the range the map was made for.
    void TargetOf(std::int64_t sourceBegin, std::int64_t sourceEnd, std::int64_t& begin,
                  std::int64_t& end) const {
        axis_.TargetOfIndices(firstIndex_[sourceBegin - base_], endIndex_[sourceEnd - base_], begin,
                              end);
    }

private:
    const TwoWayStretchAxis& axis_;
    std::int64_t base_;
    std::vector<std::int64_t> firstIndex_;
    std::vector<std::int64_t> endIndex_;
};

}  // namespace render
