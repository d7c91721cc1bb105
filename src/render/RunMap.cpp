/*
 * Tabulates, for a range of source pixels, the target indices where runs start and end.
 */
#include "render/RunMap.h"

namespace render {

RunMap::RunMap(const TwoWayStretchAxis& axis, std::int64_t sourceBegin, std::int64_t sourceEnd)
    : axis_(axis), base_(sourceBegin) {
    // One entry more than there are pixels, since a run may end at sourceEnd itself.
    const auto count = static_cast<std::size_t>(sourceEnd - sourceBegin + 1);
    firstIndex_.resize(count);
    endIndex_.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::int64_t source = sourceBegin + static_cast<std::int64_t>(k);
        firstIndex_[k] = axis.FirstIndexOf(source);
        endIndex_[k] = axis.EndIndexOf(source);
    }
}

}  // namespace render
