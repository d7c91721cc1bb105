#include "raster/Rotate.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "raster/BitTranspose.h"
#include "raster/MonoBits.h"

namespace raster {

namespace {

// Target word k of target row c holds target pixels 64k .. 64k+63, which are source column c
// read upwards from source row H-1-64k, so a 64 x 64 block of source rows transposed gives 64
// target words at once. Words move as they lie in memory, without reordering their bytes: in
// such a word pixel 8a+b sits at bit 63-8(7-a)-b, so loading the source rows in that order
// makes the transposed words come out in memory order too.
constexpr int MemoryOrder(int bit) {
    return 8 * (7 - bit / 8) + bit % 8;
}

class MonoRotation {
  public:
    MonoRotation(const Bitmap& src, Bitmap& dst)
        : src_(src),
          dst_(dst),
          // Rows above the source's top read as white, which keeps the target's padding white.
          white_(src.Stride() + 8, 0xFF) {
        for (int j = 0; j < 64; ++j) {
            targetOffset_[j] = static_cast<std::size_t>(MemoryOrder(j)) * dst.Stride();
        }
    }

    // Blocks are visited in small tiles, so the cache lines of the source rows and of the
    // target rows a tile touches stay at hand until the tile has used them whole.
    void Run() {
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

  private:
    void PickRows(std::size_t k) {
        const long long h = src_.Height();
        for (int i = 0; i < 64; ++i) {
            const long long r = h - 1 - 64 * static_cast<long long>(k) - MemoryOrder(i);
            rows_[i] = r < 0 ? white_.data() : src_.ScanLine(static_cast<int>(r));
        }
    }

    // Fetches the bytes offset .. offset+bytes-1 of the source rows of target word k ahead of
    // use: 64 rows at once are too many streams for the hardware to follow.
    void Prefetch(std::size_t k, std::size_t offset, std::size_t bytes) const {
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

    // Only the last word of a row can reach past its end; its bytes are copied out first.
    void Transpose(std::size_t cw, std::uint64_t* block) {
        const std::size_t offset = cw * 8;
        if (offset + 8 <= src_.Stride()) {
            Transpose64(rows_, offset, block);
            return;
        }
        std::uint64_t tail[64];
        const std::uint8_t* tailRows[64];
        for (int i = 0; i < 64; ++i) {
            tail[i] = monobits::kAllOnes;
            std::memcpy(&tail[i], rows_[i] + offset, src_.Stride() - offset);
            tailRows[i] = reinterpret_cast<const std::uint8_t*>(&tail[i]);
        }
        Transpose64(tailRows, 0, block);
    }

    void Store(std::size_t k, std::size_t cw, const std::uint64_t* block) const {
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
        for (int j = 0; j < 64; ++j) {
            if (static_cast<std::size_t>(MemoryOrder(j)) < rows) {
                std::memcpy(base + targetOffset_[j], &block[j], bytes);
            }
        }
    }

    const Bitmap& src_;
    Bitmap& dst_;
    std::vector<std::uint8_t> white_;
    const std::uint8_t* rows_[64] = {};
    std::size_t targetOffset_[64] = {};
};

// Other formats move whole pixels: target row y is source column y read from the bottom up.
void RotateBytes(const Bitmap& src, Bitmap& dst) {
    const std::size_t bytes = static_cast<std::size_t>(Bitmap::BitsPerPixel(src.Format()) / 8);
    const int h = src.Height();
    for (int y = 0; y < dst.Height(); ++y) {
        std::uint8_t* out = dst.ScanLine(y);
        const std::size_t column = static_cast<std::size_t>(y) * bytes;
        for (int x = 0; x < h; ++x, out += bytes) {
            std::memcpy(out, src.ScanLine(h - 1 - x) + column, bytes);
        }
    }
}

}  // namespace

Bitmap RotateClockwise(const Bitmap& src) {
    Bitmap dst(src.Height(), src.Width(), src.Format());
    if (dst.Empty()) {
        return dst;
    }
    if (src.Format() == PixelFormat::Mono1) {
        MonoRotation(src, dst).Run();
    } else {
        RotateBytes(src, dst);
    }
    return dst;
}

}  // namespace raster
