#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/StretchAxis.h"

namespace raster {

// Turns one row of Mono1 source pixels into the row of target pixels the horizontal axis of a
// stretched blit asks for, a machine word at a time.
//
// The source row arrives as words covering SrcWords() words from source word SrcFirstWord();
// the result is a buffer of DstWords() words whose bit 0 is target pixel 64 * DstFirstWord().
// Target bits outside the visible span are left undefined; the caller masks them.
class MonoRowMapper final {
  public:
    explicit MonoRowMapper(const StretchAxis& xs);

    std::size_t SrcFirstWord() const { return srcFirstWord_; }
    std::size_t SrcWords() const { return srcWords_; }
    std::size_t DstFirstWord() const { return dstFirstWord_; }
    std::size_t DstWords() const { return dstWords_; }

    // `src` holds SrcWords() + 1 words (the last one padding) and is used as scratch space.
    void Map(std::uint64_t* src, std::uint64_t* out);

  private:
    // A stretch of target pixels fed by consecutive source pixels.
    struct Segment {
        std::size_t dstBit;
        std::size_t srcBit;
        std::size_t count;
    };
    // Source pixels combined into one target pixel; the result goes to the run's first bit.
    struct Merge {
        std::size_t srcBit;
        std::size_t count;
    };

    void MergeRuns(std::uint64_t* src) const;
    void CopySegments(const std::uint64_t* src, std::uint64_t* out) const;
    void FollowTransitions(const std::uint64_t* src, std::uint64_t* out) const;

    std::size_t srcFirstWord_ = 0;
    std::size_t srcWords_ = 0;
    std::size_t dstFirstWord_ = 0;
    std::size_t dstWords_ = 0;
    std::size_t dstOffset_ = 0;  // bit of the first visible target pixel in the result
    bool mirrored_ = false;
    bool useSegments_ = true;
    std::vector<Merge> merges_;
    std::vector<Segment> segments_;
    // Run starts in source bit order (after mirroring), one per visible target pixel.
    std::vector<std::size_t> starts_;
    // For a source bit s after the first run start, the target pixel whose run is the first
    // to reach s: a change of colour at s shows first there.
    std::vector<std::uint32_t> landing_;
    std::vector<std::uint64_t> mirror_;
};

}  // namespace raster
