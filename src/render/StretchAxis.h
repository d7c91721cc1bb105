#pragma once

#include <cstdint>

namespace render {

// One axis of a nearest-neighbour stretch of a source of `source` pixels onto a target rectangle
// with origin `origin` and signed extent `extent`, on a target of `limit` pixels.
//
// Target pixel i, counted from the origin side, takes source pixels floor(i*S/D) up to
// floor((i+1)*S/D) - 1, at least the first one; when shrinking those are combined so black
// wins. A negative extent -D covers origin-D .. origin-1 with source pixel 0 at origin-1.
class StretchAxis {
  public:
    StretchAxis(std::int64_t origin, std::int64_t extent, std::int64_t source, std::int64_t limit);

    // Target coordinates that the rectangle covers inside the target: [First(), End()).
    bool Empty() const { return first_ >= end_; }
    std::int64_t First() const { return first_; }
    std::int64_t End() const { return end_; }

    // Source pixels [begin, end) that target coordinate t takes.
    void SourceOf(std::int64_t t, std::int64_t& begin, std::int64_t& end) const;

    // Source pixels that the visible target coordinates take, as [begin, end).
    void VisibleSource(std::int64_t& begin, std::int64_t& end) const;

    // Target coordinates [begin, end), clipped to the visible ones, whose pixels take at least
    // one source pixel of [sourceBegin, sourceEnd).
    void TargetOf(std::int64_t sourceBegin, std::int64_t sourceEnd, std::int64_t& begin,
                  std::int64_t& end) const;

  private:
    std::int64_t IndexOf(std::int64_t t) const;
    std::int64_t SourceBegin(std::int64_t i) const;
    std::int64_t SourceEnd(std::int64_t i) const;

    std::int64_t origin_;
    bool mirrored_;
    std::int64_t d_;  // target pixels of the whole rectangle
    std::int64_t s_;  // source pixels
    std::int64_t first_ = 0;
    std::int64_t end_ = 0;
};

}  // namespace render
