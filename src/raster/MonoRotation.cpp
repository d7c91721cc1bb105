#include "raster/MonoRotation.h"

#include <algorithm>
#include <cstring>

#include "raster/BitTranspose.h"
#include "raster/MonoBits.h"

namespace raster {

namespace {

// Words move as they lie in memory, without reordering their bytes: in such a word pixel 8a+b
// is bit 8(7-a)+b counted from the top. Loading the source rows in that order makes the
// transposed words come out in memory order too. The mapping is its own inverse.
constexpr int MemoryOrder(int bit) {
    return 8 * (7 - bit / 8) + bit % 8;
}

}  // namespace

MonoRotation::MonoRotation(const Bitmap& src, Bitmap& dst)
    : src_(src),
      dst_(dst),
      // Rows above the source's top read as white, which keeps the target's padding white.
      white_(src.Stride() + 8, 0xFF) {
    for (int j = 0; j < 64; ++j) {
        targetOffset_[j] = static_cast<std::size_t>(MemoryOrder(j)) * dst.Stride();
        blockOffset_[j] = static_cast<std::size_t>(j) * 8;
    }
    PickRows();
}

void MonoRotation::Run() {
    // Blocks are visited in tiles a few words wide, so the cache lines of the source rows and
    // of the target rows a tile touches stay at hand until the tile has used them whole.
    constexpr std::size_t kTile = 8;
    const std::size_t targetWords = (static_cast<std::size_t>(src_.Height()) + 63) / 64;
    const std::size_t sourceWords = (static_cast<std::size_t>(src_.Width()) + 63) / 64;
    for (std::size_t cw0 = 0; cw0 < sourceWords; cw0 += kTile) {
        for (std::size_t k = 0; k < targetWords; ++k) {
            for (std::size_t cw = cw0; cw < std::min(cw0 + kTile, sourceWords); ++cw) {
                Turn(k, cw);
            }
        }
    }
}

// Worked out once, as the tiles of Run visit every target word many times.
void MonoRotation::PickRows() {
    const long long h = src_.Height();
    const long long targetWords = (h + 63) / 64;
    rows_.reserve(static_cast<std::size_t>(targetWords) * 64);
    for (long long k = 0; k < targetWords; ++k) {
        for (int i = 0; i < 64; ++i) {
            const long long r = h - 1 - 64 * k - MemoryOrder(i);
            rows_.push_back(r < 0 ? white_.data() : src_.ScanLine(static_cast<int>(r)));
        }
    }
}

void MonoRotation::Turn(std::size_t k, std::size_t cw) const {
    // Only the last word of a source row can reach past its end; its bytes are copied out.
    const std::size_t offset = cw * 8;
    const std::uint8_t* const* rows = rows_.data() + 64 * k;
    std::size_t rowOffset = offset;
    std::uint64_t tail[64];
    const std::uint8_t* tailRows[64];
    if (offset + 8 > src_.Stride()) {
        for (int i = 0; i < 64; ++i) {
            tail[i] = monobits::kAllOnes;
            std::memcpy(&tail[i], rows[i] + offset, src_.Stride() - offset);
            tailRows[i] = reinterpret_cast<const std::uint8_t*>(&tail[i]);
        }
        rows = tailRows;
        rowOffset = 0;
    }
    // Likewise the target: the last block column may lack rows, and the last word of a target
    // row may be short; such blocks are turned into a buffer and stored piece by piece.
    const std::size_t targetOffset = k * 8;
    const std::size_t bytes = std::min<std::size_t>(8, dst_.Stride() - targetOffset);
    const std::size_t targetRows = std::min<std::size_t>(64, dst_.Height() - cw * 64);
    std::uint8_t* base = dst_.ScanLine(static_cast<int>(cw * 64)) + targetOffset;
    if (bytes == 8 && targetRows == 64) {
        Transpose64(rows, rowOffset, base, targetOffset_);
        return;
    }
    std::uint64_t block[64];
    Transpose64(rows, rowOffset, reinterpret_cast<std::uint8_t*>(block), blockOffset_);
    for (int j = 0; j < 64; ++j) {
        if (static_cast<std::size_t>(MemoryOrder(j)) < targetRows) {
            std::memcpy(base + targetOffset_[j], &block[j], bytes);
        }
    }
}

}  // namespace raster
