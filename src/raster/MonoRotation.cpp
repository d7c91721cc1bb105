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
    }
}

void MonoRotation::Run() {
    // Blocks are visited in tiles a few words wide, so the cache lines of the source rows and
    // of the target rows a tile touches stay at hand until the tile has used them whole.
    constexpr std::size_t kTile = 8;
    const std::size_t targetWords = (static_cast<std::size_t>(src_.Height()) + 63) / 64;
    const std::size_t sourceWords = (static_cast<std::size_t>(src_.Width()) + 63) / 64;
    for (std::size_t cw0 = 0; cw0 < sourceWords; cw0 += kTile) {
        for (std::size_t k = 0; k < targetWords; ++k) {
            PickRows(k);
            Prefetch(k + 1, cw0 * 8, kTile * 8);
            for (std::size_t cw = cw0; cw < std::min(cw0 + kTile, sourceWords); ++cw) {
                std::uint64_t block[64];
                Transpose(cw, block);
                Store(k, cw, block);
            }
        }
    }
}

void MonoRotation::PickRows(std::size_t k) {
    const long long h = src_.Height();
    for (int i = 0; i < 64; ++i) {
        const long long r = h - 1 - 64 * static_cast<long long>(k) - MemoryOrder(i);
        rows_[i] = r < 0 ? white_.data() : src_.ScanLine(static_cast<int>(r));
    }
}

// Fetches bytes offset .. offset+bytes-1 of the source rows of target word k ahead of use:
// 64 rows at once are too many streams for the hardware to follow.
void MonoRotation::Prefetch(std::size_t k, std::size_t offset, std::size_t bytes) const {
    const long long h = src_.Height();
    const std::size_t end = std::min(offset + bytes, src_.Stride());
    for (int i = 0; i < 64; ++i) {
        const long long r = h - 1 - 64 * static_cast<long long>(k) - i;
        if (r < 0) {
            return;
        }
        const std::uint8_t* row = src_.ScanLine(static_cast<int>(r));
        __builtin_prefetch(row + offset);
        __builtin_prefetch(row + end - 1);
    }
}

void MonoRotation::Transpose(std::size_t cw, std::uint64_t* block) const {
    const std::size_t offset = cw * 8;
    if (offset + 8 <= src_.Stride()) {
        Transpose64(rows_, offset, block);
        return;
    }
    // Only the last word of a row can reach past its end; its bytes are copied out first.
    std::uint64_t tail[64];
    const std::uint8_t* tailRows[64];
    for (int i = 0; i < 64; ++i) {
        tail[i] = monobits::kAllOnes;
        std::memcpy(&tail[i], rows_[i] + offset, src_.Stride() - offset);
        tailRows[i] = reinterpret_cast<const std::uint8_t*>(&tail[i]);
    }
    Transpose64(tailRows, 0, block);
}

void MonoRotation::Store(std::size_t k, std::size_t cw, const std::uint64_t* block) const {
    const std::size_t offset = k * 8;
    const std::size_t bytes = std::min<std::size_t>(8, dst_.Stride() - offset);
    const std::size_t rows = std::min<std::size_t>(64, dst_.Height() - cw * 64);
    std::uint8_t* base = dst_.ScanLine(static_cast<int>(cw * 64)) + offset;
    if (bytes == 8 && rows == 64) {
        for (int j = 0; j < 64; ++j) {
            std::memcpy(base + targetOffset_[j], &block[j], 8);
        }
        return;
    }
    // The last block column may lack rows, and the last word of a row may be short.
    for (int j = 0; j < 64; ++j) {
        if (static_cast<std::size_t>(MemoryOrder(j)) < rows) {
            std::memcpy(base + targetOffset_[j], &block[j], bytes);
        }
    }
}

}  // namespace raster
