#include "render/TwoWayStretchAxis.h"

#include <algorithm>

namespace render {

TwoWayStretchAxis::TwoWayStretchAxis(std::int64_t origin, std::int64_t extent, std::int64_t source,
                                     std::int64_t limit)
    : origin_(origin), mirrored_(extent < 0), d_(extent < 0 ? -extent : extent), s_(source) {
    if (d_ == 0 || s_ <= 0) {
        return;
    }
    const std::int64_t low = mirrored_ ? origin - d_ : origin;
    first_ = std::max<std::int64_t>(low, 0);
    end_ = std::min(low + d_, limit);
}

std::int64_t TwoWayStretchAxis::IndexOf(std::int64_t t) const {
    return mirrored_ ? origin_ - 1 - t : t - origin_;
}

// Both products stay below 2^52: i is below 2^32 and a bitmap is at most 2^20 pixels long.
std::int64_t TwoWayStretchAxis::SourceBegin(std::int64_t i) const {
    return i * s_ / d_;
}

std::int64_t TwoWayStretchAxis::SourceEnd(std::int64_t i) const {
    return std::max((i + 1) * s_ / d_, SourceBegin(i) + 1);
}

void TwoWayStretchAxis::SourceOf(std::int64_t t, std::int64_t& begin, std::int64_t& end) const {
    const std::int64_t i = IndexOf(t);
    begin = SourceBegin(i);
    end = SourceEnd(i);
}

void TwoWayStretchAxis::VisibleSource(std::int64_t& begin, std::int64_t& end) const {
    std::int64_t low = IndexOf(first_);
    std::int64_t high = IndexOf(end_ - 1);
    if (low > high) {
        std::swap(low, high);
    }
    begin = SourceBegin(low);
    end = SourceEnd(high);
}

// A run of sources j0 .. j1-1 maps to the indices floor((j0*D + min(D,S) - 1) / S) up to
// ceil(j1*D/S), excluded. Growing, every index takes the one source floor(i*S/D); shrinking,
// the indices' source ranges partition the source and index floor(((j+1)*D - 1) / S) holds j.
std::int64_t TwoWayStretchAxis::FirstIndexOf(std::int64_t source) const {
    return (source * d_ + std::min(d_, s_) - 1) / s_;
}

std::int64_t TwoWayStretchAxis::EndIndexOf(std::int64_t source) const {
    return (source * d_ + s_ - 1) / s_;
}

void TwoWayStretchAxis::TargetOfIndices(std::int64_t first, std::int64_t last, std::int64_t& begin,
                                        std::int64_t& end) const {
    if (mirrored_) {
        begin = origin_ - last;
        end = origin_ - first;
    } else {
        begin = origin_ + first;
        end = origin_ + last;
    }
    begin = std::max(begin, first_);
    end = std::min(end, end_);
}

// Moving the index by one moves i*S by S = stepQuotient*D + stepRemainder, so the quotient
// moves by stepQuotient and at most one carry.
TwoWayStretchAxis::Walk::Walk(const TwoWayStretchAxis& axis)
    : stepQuotient_(axis.d_ > 0 ? axis.s_ / axis.d_ : 0),
      stepRemainder_(axis.d_ > 0 ? axis.s_ % axis.d_ : 0),
      d_(axis.d_),
      mirrored_(axis.mirrored_) {
    if (axis.Empty()) {
        return;
    }
    const std::int64_t i = axis.IndexOf(axis.first_);
    quotient_ = i * axis.s_ / d_;
    remainder_ = i * axis.s_ - quotient_ * d_;
    nextQuotient_ = (i + 1) * axis.s_ / d_;
    nextRemainder_ = (i + 1) * axis.s_ - nextQuotient_ * d_;
}

}  // namespace render
