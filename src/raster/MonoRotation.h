#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/Bitmap.h"

namespace raster {

// The clockwise quarter turn of a Mono1 bitmap, 64 x 64 pixels at a time: target word k of
// target row c holds target pixels 64k .. 64k+63, which are source column c read upwards from
// source row H-1-64k, so a 64 x 64 block of source rows transposed gives 64 target words.
class MonoRotation final {
public:
    // dst must be src.Height() x src.Width() and Mono1; every byte of it is written, so its
    // content does not matter.
    MonoRotation(const Bitmap& src, Bitmap& dst);

    void Run();

private:
    void PickRows();
    void Turn(std::size_t k, std::size_t cw) const;

    const Bitmap& src_;
    Bitmap& dst_;
    std::vector<std::uint8_t> white_;
    // For each target word, its 64 source rows in the order the transpose wants them.
    std::vector<const std::uint8_t*> rows_;
    // Where each transposed word goes, from the block's first target row.
    std::size_t targetOffset_[64] = {};
    // Where each transposed word goes in a plain buffer of 64 words.
    std::size_t blockOffset_[64] = {};
};

}  // namespace raster
