#include "raster/Rotate.h"

#include <cstring>

#include "raster/BitTranspose.h"
#include "raster/MonoBits.h"

namespace raster {

namespace {

using monobits::kAllOnes;

// Turns Mono1 in 64 x 64 blocks. Target word k of target row c holds target pixels 64k ..
// 64k+63 of that row, which are source column c read upwards from source row H-1-64k. So a
// block of source rows taken bottom-up and transposed gives 64 target words at once. Rows
// above the source's top read as white, which keeps the target's row padding white.
void RotateMono(const Bitmap& src, Bitmap& dst) {
    const int w = src.Width();
    const int h = src.Height();
    const std::size_t targetWords = (static_cast<std::size_t>(h) + 63) / 64;
    const std::size_t sourceWords = (static_cast<std::size_t>(w) + 63) / 64;
    std::uint64_t block[64];
    for (std::size_t k = 0; k < targetWords; ++k) {
        for (std::size_t cw = 0; cw < sourceWords; ++cw) {
            for (int i = 0; i < 64; ++i) {
                const long long r =
                    static_cast<long long>(h) - 1 - 64 * static_cast<long long>(k) - i;
                block[i] =
                    r < 0 ? kAllOnes
                          : monobits::LoadWord(src.ScanLine(static_cast<int>(r)), src.Stride(), cw);
            }
            Transpose64(block);
            for (int j = 0; j < 64; ++j) {
                const std::size_t row = cw * 64 + j;
                if (row >= static_cast<std::size_t>(w)) {
                    break;
                }
                monobits::StoreMasked(dst.ScanLine(static_cast<int>(row)), dst.Stride(), k,
                                      block[j], kAllOnes);
            }
        }
    }
}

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
        RotateMono(src, dst);
    } else {
        RotateBytes(src, dst);
    }
    return dst;
}

}  // namespace raster
