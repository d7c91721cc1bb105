#include "raster/BitTranspose.h"

#include <immintrin.h>

#include <cstring>
#include <utility>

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

// Eight words side by side, for processors with 512-bit vectors.
using V8 = std::uint64_t __attribute__((vector_size(64)));

#define VELTRANO_WIDE __attribute__((target("avx512f")))

template <unsigned Size>
VELTRANO_WIDE inline void SwapAcrossWide(V8 (&rows)[8], std::uint64_t mask) {
    constexpr unsigned apart = Size / 8;
#pragma GCC unroll 8
    for (unsigned i = 0; i < 8; ++i) {
        if ((i & apart) == 0) {
            const V8 t = (rows[i] ^ (rows[i + apart] >> Size)) & mask;
            rows[i] ^= t;
            rows[i + apart] ^= t << Size;
        }
    }
}

VELTRANO_WIDE inline void SwapWithinWide(V8& v) {
    const std::uint64_t m4 = 0x0F0F0F0F0F0F0F0FULL, m2 = 0x3333333333333333ULL,
                        m1 = 0x5555555555555555ULL;
    const V8 mask4 = {m4, m4, m4, m4, 0, 0, 0, 0};
    const V8 mask2 = {m2, m2, 0, 0, m2, m2, 0, 0};
    const V8 mask1 = {m1, 0, m1, 0, m1, 0, m1, 0};
    V8 t = (v ^ (__builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3) >> 4)) & mask4;
    v ^= t ^ __builtin_shufflevector(t << 4, t << 4, 4, 5, 6, 7, 0, 1, 2, 3);
    t = (v ^ (__builtin_shufflevector(v, v, 2, 3, 0, 1, 6, 7, 4, 5) >> 2)) & mask2;
    v ^= t ^ __builtin_shufflevector(t << 2, t << 2, 2, 3, 0, 1, 6, 7, 4, 5);
    t = (v ^ (__builtin_shufflevector(v, v, 1, 0, 3, 2, 5, 4, 7, 6) >> 1)) & mask1;
    v ^= t ^ __builtin_shufflevector(t << 1, t << 1, 1, 0, 3, 2, 5, 4, 7, 6);
}

VELTRANO_WIDE void TransposeWide(const std::uint8_t* const rows[64], std::size_t offset,
                                 std::uint8_t* out, const std::size_t outOffsets[64]) {
    V8 block[8];
#pragma GCC unroll 8
    for (int v = 0; v < 8; ++v) {
        const std::uint8_t* const* r = rows + 8 * v;
        block[v] =
            V8{Load(r[0] + offset), Load(r[1] + offset), Load(r[2] + offset), Load(r[3] + offset),
               Load(r[4] + offset), Load(r[5] + offset), Load(r[6] + offset), Load(r[7] + offset)};
    }
    SwapAcrossWide<32>(block, 0x00000000FFFFFFFFULL);
    SwapAcrossWide<16>(block, 0x0000FFFF0000FFFFULL);
    SwapAcrossWide<8>(block, 0x00FF00FF00FF00FFULL);
#pragma GCC unroll 8
    for (int v = 0; v < 8; ++v) {
        SwapWithinWide(block[v]);
#pragma GCC unroll 8
        for (int lane = 0; lane < 8; ++lane) {
            const std::uint64_t word = block[v][lane];
            std::memcpy(out + outOffsets[8 * v + lane], &word, 8);
        }
    }
}

// The compiler's own intrinsic headers seed unused merge operands with a deliberately
// undefined vector, which its uninitialised-value check reports where they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"

#define VELTRANO_GFNI __attribute__((target("avx512f,avx512bw,avx512vbmi,gfni")))

// Gathers byte b of every one of the eight words in a vector into word b, byte i coming
// from word i: an 8 x 8 transpose of bytes.
VELTRANO_GFNI inline __m512i TransposeBytes(__m512i v) {
    alignas(64) static constexpr std::uint8_t kIndex[64] = {
        0,  8,  16, 24, 32, 40, 48, 56, 1,  9,  17, 25, 33, 41, 49, 57, 2,  10, 18, 26, 34, 42,
        50, 58, 3,  11, 19, 27, 35, 43, 51, 59, 4,  12, 20, 28, 36, 44, 52, 60, 5,  13, 21, 29,
        37, 45, 53, 61, 6,  14, 22, 30, 38, 46, 54, 62, 7,  15, 23, 31, 39, 47, 55, 63};
    return _mm512_permutexvar_epi8(_mm512_load_si512(kIndex), v);
}

// The eight vectors as an 8 x 8 matrix of words, transposed: swap the off-diagonal quadrants
// of ever smaller sub-blocks, as the narrow variant does with bits.
VELTRANO_GFNI inline void TransposeWords(__m512i (&m)[8]) {
    const __m512i lo4 = _mm512_set_epi64(11, 10, 9, 8, 3, 2, 1, 0);
    const __m512i hi4 = _mm512_set_epi64(15, 14, 13, 12, 7, 6, 5, 4);
    const __m512i lo2 = _mm512_set_epi64(13, 12, 5, 4, 9, 8, 1, 0);
    const __m512i hi2 = _mm512_set_epi64(15, 14, 7, 6, 11, 10, 3, 2);
#pragma GCC unroll 4
    for (int g = 0; g < 4; ++g) {
        const __m512i a = m[g], b = m[g + 4];
        m[g] = _mm512_permutex2var_epi64(a, lo4, b);
        m[g + 4] = _mm512_permutex2var_epi64(a, hi4, b);
    }
#pragma GCC unroll 4
    for (int g = 0; g < 8; g += (g & 1) ? 3 : 1) {
        const __m512i a = m[g], b = m[g + 2];
        m[g] = _mm512_permutex2var_epi64(a, lo2, b);
        m[g + 2] = _mm512_permutex2var_epi64(a, hi2, b);
    }
#pragma GCC unroll 4
    for (int g = 0; g < 8; g += 2) {
        const __m512i a = m[g], b = m[g + 1];
        m[g] = _mm512_unpacklo_epi64(a, b);
        m[g + 1] = _mm512_unpackhi_epi64(a, b);
    }
}

// Bytes first, then the bits inside each 8 x 8 bit tile with one affine instruction, whose
// matrix operand is the tile itself, then bytes again across the vectors.
VELTRANO_GFNI void TransposeGfni(const std::uint8_t* const rows[64], std::size_t offset,
                                 std::uint8_t* out, const std::size_t outOffsets[64]) {
    // Byte t of every word picks bit 7 - t of each tile row.
    const __m512i pick = _mm512_set1_epi64(0x0102040810204080LL);
    __m512i m[8];
#pragma GCC unroll 8
    for (int g = 0; g < 8; ++g) {
        const std::uint8_t* const* r = rows + 8 * g;
        const __m512i v = _mm512_set_epi64(static_cast<long long>(Load(r[7] + offset)),
                                           static_cast<long long>(Load(r[6] + offset)),
                                           static_cast<long long>(Load(r[5] + offset)),
                                           static_cast<long long>(Load(r[4] + offset)),
                                           static_cast<long long>(Load(r[3] + offset)),
                                           static_cast<long long>(Load(r[2] + offset)),
                                           static_cast<long long>(Load(r[1] + offset)),
                                           static_cast<long long>(Load(r[0] + offset)));
        // Rows 8g .. 8g+7 end in byte 7 - g of their target words.
        m[7 - g] = _mm512_gf2p8affine_epi64_epi8(pick, TransposeBytes(v), 0);
    }
    TransposeWords(m);
#pragma GCC unroll 8
    for (int w = 0; w < 8; ++w) {
        const __m512i o = TransposeBytes(m[w]);
        // Word t of vector w is target column 8(7 - w) + t.
#pragma GCC unroll 8
        for (int t = 0; t < 8; ++t) {
            const std::uint64_t word = static_cast<std::uint64_t>(o[t]);
            std::memcpy(out + outOffsets[8 * (7 - w) + t], &word, 8);
        }
    }
}

#pragma GCC diagnostic pop

}  // namespace

// Swap the off-diagonal quadrants of ever smaller sub-blocks: 32 x 32 first, then 16 x 16
// inside each, down to single bits, each step a mask and two shifts on whole words.
__attribute__((target_clones("avx2", "default"))) void Transpose64Narrow(
    const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
    const std::size_t outOffsets[64]) {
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
    for (int v = 0; v < 16; ++v) {
        SwapWithin(block[v]);
#pragma GCC unroll 4
        for (int lane = 0; lane < 4; ++lane) {
            const std::uint64_t word = block[v][lane];
            std::memcpy(out + outOffsets[4 * v + lane], &word, 8);
        }
    }
}

void Transpose64Wide(const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
                     const std::size_t outOffsets[64]) {
    TransposeWide(rows, offset, out, outOffsets);
}

void Transpose64Gfni(const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
                     const std::size_t outOffsets[64]) {
    TransposeGfni(rows, offset, out, outOffsets);
}

bool CanTransposeGfni() {
    static const bool gfni = __builtin_cpu_supports("avx512f") &&
                             __builtin_cpu_supports("avx512bw") &&
                             __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("gfni");
    return gfni;
}

bool CanTransposeWide() {
    static const bool wide = __builtin_cpu_supports("avx512f");
    return wide;
}

namespace {

TransposeVariant widestVariant = TransposeVariant::Gfni;

}  // namespace

TransposeVariantLimit::TransposeVariantLimit(TransposeVariant widest)
    : previous_(std::exchange(widestVariant, widest)) {}

TransposeVariantLimit::~TransposeVariantLimit() {
    widestVariant = previous_;
}

void Transpose64(const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
                 const std::size_t outOffsets[64]) {
    if (widestVariant >= TransposeVariant::Gfni && CanTransposeGfni()) {
        TransposeGfni(rows, offset, out, outOffsets);
    } else if (widestVariant >= TransposeVariant::Wide && CanTransposeWide()) {
        TransposeWide(rows, offset, out, outOffsets);
    } else {
        Transpose64Narrow(rows, offset, out, outOffsets);
    }
}

}  // namespace raster
