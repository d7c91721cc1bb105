#pragma once

#include <algorithm>
#include <cstdint>

namespace render {

// One axis of a nearest-neighbour stretch of a source of `source` pixels onto a target rectangle
// with origin `origin` and signed extent `extent`, on a target of `limit` pixels.
//
// Target pixel i, counted from the origin side, takes source pixels floor(i*S/D) up to
// floor((i+1)*S/D) - 1, at least the first one; when shrinking those are combined so black
// wins. A negative extent -D covers origin-D .. origin-1 with source pixel 0 at origin-1.
//
// This is the rule of raster::StretchRunTable, which tabulates the source run of every target
// pixel for blits; here it is computed on demand, and also backwards, from source runs to the
// target pixels they reach, so that a piece is drawn run by run without a table as wide as the
// board. The test StretchAgreementTest holds both to the same mapping.
class TwoWayStretchAxis final {
public:
    TwoWayStretchAxis(std::int64_t origin, std::int64_t extent, std::int64_t source,
                      std::int64_t limit);

    // Target coordinates that the rectangle covers inside the target: [First(), End()).
    bool Empty() const { return first_ >= end_; }
    std::int64_t First() const { return first_; }
    std::int64_t End() const { return end_; }

    // The rectangle's shape: origin, extent without sign, source pixels, and the sign.
    std::int64_t Origin() const { return origin_; }
    std::int64_t Extent() const { return d_; }
    std::int64_t SourceLength() const { return s_; }
    bool Mirrored() const { return mirrored_; }

    // Source pixels [begin, end) that target coordinate t takes.
    void SourceOf(std::int64_t t, std::int64_t& begin, std::int64_t& end) const;

    // Source pixels that the visible target coordinates take, as [begin, end).
    void VisibleSource(std::int64_t& begin, std::int64_t& end) const;

    // Where a run of sources [j0, j1) lands, in two steps so that the first two can be
    // tabulated: the first index a run starting at source j0 reaches, the index after the last
    // one a run ending before source j1 reaches, and the target coordinates [begin, end) of
    // indices [first, last), clipped to the visible ones.
    std::int64_t FirstIndexOf(std::int64_t source) const;
    std::int64_t EndIndexOf(std::int64_t source) const;
    void TargetOfIndices(std::int64_t first, std::int64_t last, std::int64_t& begin,
                         std::int64_t& end) const;

    // The source pixels of the visible target coordinates in turn, First() first, worked out
    // step by step instead of by two divisions each.
    class Walk final {
    public:
        explicit Walk(const TwoWayStretchAxis& axis);
        void Next();
        std::int64_t Begin() const { return quotient_; }
        std::int64_t End() const { return std::max(nextQuotient_, quotient_ + 1); }

    private:
        // Index i's source floor(i*S/D) as quotient and remainder, and the same for i + 1.
        std::int64_t quotient_ = 0;
        std::int64_t remainder_ = 0;
        std::int64_t nextQuotient_ = 0;
        std::int64_t nextRemainder_ = 0;
        std::int64_t stepQuotient_;
        std::int64_t stepRemainder_;
        std::int64_t d_;
        bool mirrored_;
    };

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

// Inline: the renderer steps once per board row.
inline void TwoWayStretchAxis::Walk::Next() {
    if (!mirrored_) {
        quotient_ = nextQuotient_;
        remainder_ = nextRemainder_;
        nextQuotient_ += stepQuotient_;
        nextRemainder_ += stepRemainder_;
        if (nextRemainder_ >= d_) {
            nextRemainder_ -= d_;
            ++nextQuotient_;
        }
        return;
    }
    nextQuotient_ = quotient_;
    nextRemainder_ = remainder_;
    quotient_ -= stepQuotient_;
    remainder_ -= stepRemainder_;
    if (remainder_ < 0) {
        remainder_ += d_;
        --quotient_;
    }
}

}  // namespace render
