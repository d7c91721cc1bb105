#include "raster/BitTranspose.h"

#include <cstring>

namespace raster {

namespace {

// Four words side by side; the compiler maps it to one AVX2 register or two SSE2 ones.
using V4 = std::uint64_t __attribute__((vector_size(32)));

inline std::uint64_t Load(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

// Swaps the upper-right and lower-left Size x Size quadrants of the sub-blocks whose rows lie
// Size apart. Rows 4 and more apart sit in different vectors.
template <unsigned Size>
inline void SwapAcross(V4 (&rows)[16], std::uint64_t mask) {
    constexpr unsigned apart = Size / 4;
#pragma GCC unroll 16
    for (unsigned i = 0; i < 16; ++i) {
        if ((i & apart) == 0) {
            const V4 t = (rows[i] ^ (rows[i + apart] >> Size)) & mask;
            rows[i] ^= t;
            rows[i + apart] ^= t << Size;
        }
    }
}

// The last two steps pair rows within one vector, through a lane shuffle.
inline void SwapWithin(V4& v) {
    const V4 mask2 = {0x3333333333333333ULL, 0x3333333333333333ULL, 0, 0};
    const V4 mask1 = {0x5555555555555555ULL, 0, 0x5555555555555555ULL, 0};
    V4 t = (v ^ (__builtin_shufflevector(v, v, 2, 3, 0, 1) >> 2)) & mask2;
    t = t ^ __builtin_shufflevector(t << 2, t << 2, 2, 3, 0, 1);
    v ^= t;
    t = (v ^ (__builtin_shufflevector(v, v, 1, 0, 3, 2) >> 1)) & mask1;
    v ^= t ^ __builtin_shufflevector(t << 1, t << 1, 1, 0, 3, 2);
}

}  // namespace

// Swap the off-diagonal quadrants of ever smaller sub-blocks: 32 x 32 first, then 16 x 16
// inside each, down to single bits, each step a mask and two shifts on whole words.
__attribute__((target_clones("avx2", "default"))) void Transpose64(
    const std::uint8_t* const rows[64], std::size_t offset, std::uint64_t out[64]) {
    V4 block[16];
#pragma GCC unroll 16
    for (int v = 0; v < 16; ++v) {
        block[v] = V4{Load(rows[4 * v] + offset), Load(rows[4 * v + 1] + offset),
                      Load(rows[4 * v + 2] + offset), Load(rows[4 * v + 3] + offset)};
    }
    SwapAcross<32>(block, 0x00000000FFFFFFFFULL);
    SwapAcross<16>(block, 0x0000FFFF0000FFFFULL);
    SwapAcross<8>(block, 0x00FF00FF00FF00FFULL);
    SwapAcross<4>(block, 0x0F0F0F0F0F0F0F0FULL);
#pragma GCC unroll 16
    for (V4& v : block) {
        SwapWithin(v);
    }
#pragma GCC unroll 16
    for (int v = 0; v < 16; ++v) {
        std::memcpy(out + 4 * v, &block[v], sizeof block[v]);
    }
}

}  // namespace raster
