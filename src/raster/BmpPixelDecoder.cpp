/*
 * Copies stored BMP rows one at a time into a newly allocated bitmap, picking a row converter by
 * bit count. The span overload only wraps its data as a row source, so both entry points share one
 * loop. Indexed rows keep their palette indices and report the colours they met, while 16-, 24-
 * and 32-bit rows become four-byte colours. Lookup tables and masks are prepared before the loop,
 * so they are built once per picture. The size check comes before the allocation, and a bad
 * palette index ends decoding after the row that holds it.
 */
#include "raster/BmpPixelDecoder.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "raster/PictureLimit.h"

namespace raster {

namespace {

using Palette = std::array<Color, 256>;

// Stores through memcpy, so dst needs no alignment for Color. x is widened before the
// multiplication, which keeps the byte offset out of int arithmetic.
void Store(std::uint8_t* dst, int x, Color color) {
    std::memcpy(dst + 4 * static_cast<std::size_t>(x), &color, 4);
}

// Widens an n-bit channel value to 8 bits by repeating its bits, so that the largest value
// becomes 255 and 0 stays 0.
std::uint32_t Widen(std::uint32_t value, int bits) {
    // Without this exit a zero-bit channel would loop forever, since filled would never grow.
    if (bits == 0) {
        return 0;
    }
    std::uint64_t result = 0;
    int filled = 0;
    // For the 5-bit value 16 (10000), two rounds give 1000010000 with filled at 10; dropping the 2
    // surplus low bits leaves 10000100, which is 132.
    while (filled < 8) {
        result = (result << bits) | value;
        filled += bits;
    }
    return static_cast<std::uint32_t>(result >> (filled - 8));
}

// One colour channel of a bit-field pixel.
class MaskChannel final {
public:
    // An empty mask gets shift 0, because countr_zero would return 32 and shifting a 32-bit pixel
    // by that is undefined; its channel then reads as 0. The shift and bit count describe a
    // channel only if the mask's set bits are adjacent.
    explicit MaskChannel(std::uint32_t mask)
        : shift_(mask == 0 ? 0 : std::countr_zero(mask)), bits_(std::popcount(mask)) {
        if (bits_ < 8) {
            for (std::uint32_t v = 0; v < (1u << bits_); ++v) {
                table_[v] = static_cast<std::uint8_t>(Widen(v, bits_));
            }
        }
    }
    std::uint32_t Value(std::uint32_t pixel) const {
        // Wide channels keep their top 8 bits: mask 0x3FF00000 has shift 20 and 10 bits, so the
        // pixel is shifted right by 22.
        if (bits_ >= 8) {
            return (pixel >> (shift_ + bits_ - 8)) & 0xFF;
        }
        return table_[(pixel >> shift_) & ((1u << bits_) - 1)];
    }

private:
    int shift_;
    int bits_;
    // Widened values for channels of up to 7 bits, hence 128 entries; wider channels leave it zero
    // and never read it.
    std::array<std::uint8_t, 128> table_{};
};

class MaskedColors final {
public:
    explicit MaskedColors(const std::array<std::uint32_t, 3>& masks)
        : red_(masks[0]), green_(masks[1]), blue_(masks[2]) {}
    Color operator()(std::uint32_t pixel) const {
        return (red_.Value(pixel) << 16) | (green_.Value(pixel) << 8) | blue_.Value(pixel);
    }

private:
    MaskChannel red_, green_, blue_;
};

void MonoRow(const std::uint8_t* src, std::uint8_t* dst, int width, bool whiteFirst) {
    const std::size_t bytes = (static_cast<std::size_t>(width) + 7) / 8;
    std::memcpy(dst, src, bytes);
    // In the result a set bit means white, so a file whose entry 0 is white has its bits flipped.
    if (whiteFirst) {
        for (std::size_t i = 0; i < bytes; ++i) {
            dst[i] = static_cast<std::uint8_t>(~dst[i]);
        }
    }
    // This must follow the inversion, which would otherwise alter the padding again. At width 11
    // the last byte holds 3 pixels, and 0xFF >> 3 sets its low 5 bits.
    if (width % 8 != 0) {
        dst[bytes - 1] |= static_cast<std::uint8_t>(0xFF >> (width % 8));  // padding stays white
    }
}

// Stores one byte per pixel, the pixel's index into the colour table. Returns the OR of the
// colours named, so the caller sees an undefined entry in one test.
template <int Bits>
std::uint32_t IndexedRow(const std::uint8_t* src, std::uint8_t* dst, int width,
                         const Palette& palette) {
    constexpr int kPerByte = 8 / Bits;
    constexpr unsigned kMask = (1u << Bits) - 1;
    std::uint32_t seen = 0;
    for (int x = 0; x < width; ++x) {
        // The leftmost pixel sits in the highest bits: with 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = 8 - Bits * (x % kPerByte + 1);
        const std::uint8_t index = (src[x / kPerByte] >> shift) & kMask;
        seen |= palette[index];
        dst[x] = index;
    }
    return seen;
}

void Rgb16Row(const std::uint8_t* src, std::uint8_t* dst, int width,
              const std::vector<Color>& colors) {
    for (int x = 0; x < width; ++x) {
        // The low byte comes first in the file. The table has an entry for each of the 65536
        // values, so the index needs no check.
        Store(dst, x, colors[src[2 * x] | (src[2 * x + 1] << 8)]);
    }
}

void Rgb24Row(const std::uint8_t* src, std::uint8_t* dst, int width) {
    // Four-byte loads take one byte of the next pixel, masked off; the last pixel of a row is
    // read byte by byte, as its fourth byte may lie behind the data.
    const int last = width - 1;
    // Requires a width of at least 1; the last pixel is handled after the loop without a test.
    for (int x = 0; x < last; ++x) {
        std::uint32_t value;
        std::memcpy(&value, src + 3 * static_cast<std::size_t>(x), 4);
        Store(dst, x, value & 0xFFFFFF);
    }
    const std::uint8_t* p = src + 3 * static_cast<std::size_t>(last);
    Store(dst, last, MakeColor(p[2], p[1], p[0]));
}

void Rgb32Row(const std::uint8_t* src, std::uint8_t* dst, int width, const MaskedColors* masked) {
    for (int x = 0; x < width; ++x) {
        std::uint32_t value;
        std::memcpy(&value, src + 4 * static_cast<std::size_t>(x), 4);
        // A null masked means the stored value already has the target layout and only its top byte
        // has to be cleared.
        Store(dst, x, masked ? (*masked)(value) : value & 0xFFFFFF);
    }
}

std::vector<Color> Rgb16Table(const std::array<std::uint32_t, 3>& masks) {
    const MaskedColors masked(masks);
    std::vector<Color> colors(65536);
    for (std::uint32_t v = 0; v < colors.size(); ++v) {
        colors[v] = masked(v);
    }
    return colors;
}

// With these masks, masking gives the same result as clearing the top byte, so the per-channel
// work can be skipped.
bool DefaultRgb32(const std::array<std::uint32_t, 3>& masks) {
    return masks[0] == 0xFF0000 && masks[1] == 0x00FF00 && masks[2] == 0x0000FF;
}

}  // namespace

Bitmap BmpPixelDecoder::Decode(const BmpHeader& header, std::span<const std::uint8_t> pixels) {
    const std::uint8_t* row = pixels.data();
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    // Hands out the current row and steps to the next; the pointer lives in this frame and is used
    // only until the inner Decode returns.
    return Decode(header, [&row, stride] { return std::exchange(row, row + stride); });
}

Bitmap BmpPixelDecoder::Decode(const BmpHeader& header, const RowSource& nextRow) {
    const PixelFormat format = header.DecodedFormat();
    const bool mono = format == PixelFormat::Mono1;
    CheckPictureSize(header.width, header.height, format);
    // Every pixel of every row is written below, so the picture skips the white fill.
    Bitmap result = format == PixelFormat::Indexed8
                        ? Bitmap::Unfilled(header.width, header.height, header.Colors())
                        : Bitmap::Unfilled(header.width, header.height, format);
    const int width = header.width;
    const std::vector<Color> colors16 =
        header.bitCount == 16 ? Rgb16Table(header.masks) : std::vector<Color>();
    const MaskedColors masked(header.masks);
    const MaskedColors* masked32 =
        header.bitCount == 32 && !DefaultRgb32(header.masks) ? &masked : nullptr;
    std::uint32_t seen = 0;
    for (int i = 0; i < header.height; ++i) {
        // Called exactly once per row, in stored order, whatever the target row. The pointer is
        // not used after the next call, so a source may reuse its buffer.
        const std::uint8_t* src = nextRow();
        std::uint8_t* dst = result.ScanLine(header.topDown ? i : header.height - 1 - i);
        switch (header.bitCount) {
            case 1:
                if (mono) {
                    MonoRow(src, dst, width, header.palette[0] == kWhite);
                } else {
                    seen |= IndexedRow<1>(src, dst, width, header.palette);
                }
                break;
            case 4:
                seen |= IndexedRow<4>(src, dst, width, header.palette);
                break;
            case 8:
                seen |= IndexedRow<8>(src, dst, width, header.palette);
                break;
            case 16:
                Rgb16Row(src, dst, width, colors16);
                break;
            case 24:
                Rgb24Row(src, dst, width);
                break;
            default:
                Rgb32Row(src, dst, width, masked32);
                break;
        }
        // Direct-colour and mono rows leave seen at 0. The test follows the row's writes, but the
        // throw discards the unfinished bitmap with them.
        if (seen & BmpHeader::kUndefinedColor) {
            throw base::Error("Bitmap image is not valid");
        }
    }
    return result;
}

}  // namespace raster
