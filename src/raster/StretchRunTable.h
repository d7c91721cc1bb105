#pragma once

#include <cstdint>
#include <vector>

namespace raster {

// How one axis of a stretched blit maps target pixels to source pixels, restricted to the
// target pixels that are both inside the target bitmap and fed by at least one source pixel
// inside the source bitmap. For each such target coordinate it holds the run of source
// coordinates that feed it; runs are already clipped to the source bitmap.
//
// Target pixel i of the rectangle (counted from its origin side) takes the source pixels
// floor(i*S/D) .. floor((i+1)*S/D) - 1, at least floor(i*S/D). A positive extent E at origin o
// covers o .. o+E-1 going forward; a negative extent -E covers o-E .. o-1 going backward from
// o-1. This holds for the target and for the source alike, so a negative source extent mirrors
// just as a negative target extent does, and two negative extents cancel.
//
// render::TwoWayStretchAxis follows the same rule, computed on demand and in both directions,
// for drawing pieces onto a board.
class StretchRunTable final {
public:
    // dstOrigin/dstExtent describe the target rectangle on this axis, dstSize the target
    // bitmap's size; likewise for the source. All arithmetic is done in 64 bits, so any int
    // values are accepted; the work done is proportional to the visible target extent.
    static StretchRunTable Make(int dstOrigin, int dstExtent, int dstSize, int srcOrigin,
                                int srcExtent, int srcSize);

    bool Empty() const { return lo_.empty(); }
    // First visible target coordinate and how many follow it.
    int First() const { return first_; }
    int Count() const { return static_cast<int>(lo_.size()); }
    // Source run of the target coordinate First() + k: Lo(k) .. Lo(k) + Len(k) - 1.
    int Lo(int k) const { return lo_[k]; }
    int Len(int k) const { return len_[k]; }
    // True when the source coordinate falls as the target coordinate rises.
    bool Mirrored() const { return mirrored_; }
    // Smallest source coordinate used and one past the largest.
    int SrcBegin() const;
    int SrcEnd() const;
    // True when no run is longer than one pixel.
    bool SingleRuns() const { return singleRuns_; }

private:
    int first_ = 0;
    bool mirrored_ = false;
    bool singleRuns_ = true;
    std::vector<int> lo_;
    std::vector<int> len_;
};

}  // namespace raster
