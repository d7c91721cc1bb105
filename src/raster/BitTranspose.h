#pragma once

#include <cstddef>
#include <cstdint>

namespace raster {

// Transposes a 64 x 64 block of bits. Row i is the 64-bit word stored at rows[i] + offset (in
// the machine's byte order), with column 0 in its most significant bit. Former column j, row 0
// in its most significant bit, is stored at out + outOffsets[j]. Picks the widest of the
// variants below that the processor runs.
void Transpose64(const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
                 const std::size_t outOffsets[64]);

// The variants, with the same contract: four words per vector (AVX2 or SSE2), and eight words
// per vector, which needs a processor with AVX-512.
void Transpose64Narrow(const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
                       const std::size_t outOffsets[64]);
void Transpose64Wide(const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
                     const std::size_t outOffsets[64]);
bool CanTransposeWide();
// Byte shuffles and the Galois-field affine instruction on 512-bit vectors: the fewest
// instructions, for processors with AVX-512 VBMI and GFNI.
void Transpose64Gfni(const std::uint8_t* const rows[64], std::size_t offset, std::uint8_t* out,
                     const std::size_t outOffsets[64]);
bool CanTransposeGfni();

enum class TransposeVariant { Narrow, Wide, Gfni };

// While it lives, Transpose64 picks no variant wider than the given one, so that the narrower
// variants can be run through their callers on a processor that has the wider ones. Not for use
// while another thread transposes.
class TransposeVariantLimit final {
public:
    explicit TransposeVariantLimit(TransposeVariant widest);
    ~TransposeVariantLimit();
    TransposeVariantLimit(const TransposeVariantLimit&) = delete;
    TransposeVariantLimit& operator=(const TransposeVariantLimit&) = delete;

private:
    TransposeVariant previous_;
};

}  // namespace raster
