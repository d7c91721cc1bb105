#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/StretchRunTable.h"

namespace raster {

// Turns one row of Mono1 source pixels into the row of target pixels the horizontal axis of a
// stretched blit asks for, a machine word at a time.
//
// The source row arrives as words covering SrcWords() words from source word SrcFirstWord(),
// in reverse (word order and bits) when Mirrored(), so run starts always rise with the target
// pixel. The result is a buffer of DstWords() words whose bit 0 is target pixel 64 *
// DstFirstWord(). Target bits outside the visible span are left undefined; the caller masks them.
class MonoRowMapper final {
public:
    explicit MonoRowMapper(const StretchRunTable& xs);

    std::size_t SrcFirstWord() const { return srcFirstWord_; }
    std::size_t SrcWords() const { return srcWords_; }
    std::size_t DstFirstWord() const { return dstFirstWord_; }
    std::size_t DstWords() const { return dstWords_; }
    bool Mirrored() const { return mirrored_; }

    // `src` holds SrcWords() + 1 words (the last one padding) and is used as scratch space.
    void Map(std::uint64_t* src, std::uint64_t* out) const;

private:
    // Up to 64 consecutive source bits placed into one target word: the target bits `mask`
    // of word `word` take the source bits from `srcBit` on, shifted right by `shift`.
    struct Chunk {
        std::size_t word;
        std::size_t srcBit;
        unsigned shift;
        std::uint64_t mask;
    };
    // Source pixels combined into one target pixel; the result goes to the run's first bit.
    struct Merge {
        std::size_t srcBit;
        std::size_t count;
    };

    void PlanRuns(const StretchRunTable& xs);
    void PlanChunks();
    void PlanLanding();
    void MergeRuns(std::uint64_t* src) const;
    void CopyChunks(const std::uint64_t* src, std::uint64_t* out) const;
    void FollowTransitions(const std::uint64_t* src, std::uint64_t* out) const;

    std::size_t srcFirstWord_ = 0;
    std::size_t srcWords_ = 0;
    std::size_t dstFirstWord_ = 0;
    std::size_t dstWords_ = 0;
    std::size_t dstOffset_ = 0;  // bit of the first visible target pixel in the result
    bool mirrored_ = false;
    bool useChunks_ = true;
    // Run starts in source bit order (after mirroring), one per visible target pixel.
    std::vector<std::size_t> starts_;
    std::vector<Merge> merges_;
    // When runs are short, mergeMasks_[k-1] marks the starts of the runs longer than k, so a
    // row's runs are merged a word at a time; otherwise merges_ is walked run by run.
    std::vector<std::vector<std::uint64_t>> mergeMasks_;
    std::vector<Chunk> chunks_;
    // For a source bit s after the first run start, the target pixel whose run is the first
    // to reach s: a change of colour at s shows first there.
    std::vector<std::uint32_t> landing_;
};

}  // namespace raster
