#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "raster/BitTranspose.h"

namespace raster {
namespace {

using Variant = void (*)(const std::uint8_t* const[64], std::size_t, std::uint8_t*,
                         const std::size_t[64]);

bool Bit(std::uint64_t word, int index) {
    return (word >> (63 - index)) & 1;
}

// Each variant against the definition, on random blocks read at an odd offset and written to
// scattered places, so a mix-up of rows, columns or output slots shows.
void CheckVariant(Variant transpose) {
    std::mt19937_64 rng(64);
    for (int round = 0; round < 50; ++round) {
        std::uint64_t in[64];
        std::uint8_t rowBytes[64][16];
        const std::uint8_t* rows[64];
        for (int i = 0; i < 64; ++i) {
            in[i] = rng();
            std::memcpy(&rowBytes[i][3], &in[i], 8);
            rows[i] = rowBytes[i];
        }
        std::uint8_t out[64 * 9] = {};
        std::size_t outOffsets[64];
        for (int j = 0; j < 64; ++j) {
            outOffsets[j] = static_cast<std::size_t>((j * 37) % 64) * 9;
        }
        transpose(rows, 3, out, outOffsets);
        for (int j = 0; j < 64; ++j) {
            std::uint64_t word;
            std::memcpy(&word, out + outOffsets[j], 8);
            for (int i = 0; i < 64; ++i) {
                ASSERT_EQ(Bit(word, i), Bit(in[i], j)) << "row " << i << ", column " << j;
            }
        }
    }
}

TEST(Transpose64, EveryVariantTransposes) {
    CheckVariant(Transpose64);
    CheckVariant(Transpose64Narrow);
    if (CanTransposeWide()) {
        CheckVariant(Transpose64Wide);
    }
    if (CanTransposeGfni()) {
        CheckVariant(Transpose64Gfni);
    }
}

}  // namespace
}  // namespace raster
