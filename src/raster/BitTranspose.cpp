#include "raster/BitTranspose.h"

namespace raster {

void Transpose64(std::uint64_t block[64]) {
    // Swap the off-diagonal quadrants of ever smaller sub-blocks: first 32 x 32, then 16 x 16
    // inside each, down to single bits. Each step moves whole words with one mask and shift.
    std::uint64_t mask = 0x00000000FFFFFFFFULL;
    for (unsigned size = 32; size != 0; size >>= 1, mask ^= mask << size) {
        for (unsigned k = 0; k < 64; k = ((k | size) + 1) & ~size) {
            const std::uint64_t t = (block[k] ^ (block[k | size] >> size)) & mask;
            block[k] ^= t;
            block[k | size] ^= t << size;
        }
    }
}

}  // namespace raster
