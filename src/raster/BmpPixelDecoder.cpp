/*
 * Converts stored BMP rows into a bitmap, one row at a time. Both public overloads end in the
 * private one, which picks the target format from the header, prepares the colour lookups once,
 * then runs one row function per bit count. Only the overload that holds the whole pixel block can
 * search it for alpha beforehand; rows from a source are decoded as opaque. Palette rows report
 * the colours they used, so an undefined entry ends the decoding after the row that names it.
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

void Store(std::uint8_t* dst, int x, Color color) {
    std::memcpy(dst + 4 * static_cast<std::size_t>(x), &color, 4);
}

// Widens an n-bit channel value to 8 bits by repeating its bits, so that the largest value
// becomes 255 and 0 stays 0.
std::uint32_t Widen(std::uint32_t value, int bits) {
    // An empty channel would never advance filled, so the loop below would not end.
    if (bits == 0) {
        return 0;
    }
    std::uint64_t result = 0;
    int filled = 0;
    // Example: the 5-bit value 22 (10110) repeats to 1011010110, which is 726 in 10 bits; dropping
    // the 2 surplus low bits gives 181.
    while (filled < 8) {
        result = (result << bits) | value;
        filled += bits;
    }
    return static_cast<std::uint32_t>(result >> (filled - 8));
}

// One colour channel of a bit-field pixel.
class MaskChannel final {
public:
    // An empty mask gets shift 0, because countr_zero would give 32 and shifting a 32-bit value by
    // that is undefined. Its table then holds the single value 0. Channels below 8 bits have at
    // most 128 values, which is the size of table_.
    explicit MaskChannel(std::uint32_t mask)
        : shift_(mask == 0 ? 0 : std::countr_zero(mask)), bits_(std::popcount(mask)) {
        if (bits_ < 8) {
            for (std::uint32_t v = 0; v < (1u << bits_); ++v) {
                table_[v] = static_cast<std::uint8_t>(Widen(v, bits_));
            }
        }
    }
    std::uint32_t Value(std::uint32_t pixel) const {
        // A wide channel keeps its top 8 bits: mask 0x3FF00000 has shift 20 and 10 bits, so the
        // pixel moves right by 22. This relies on each mask being one unbroken run, which the
        // header reader ensures.
        if (bits_ >= 8) {
            return (pixel >> (shift_ + bits_ - 8)) & 0xFF;
        }
        return table_[(pixel >> shift_) & ((1u << bits_) - 1)];
    }

private:
    int shift_;
    int bits_;
    std::array<std::uint8_t, 128> table_{};
};

// A bit-field pixel's colour; with an alpha mask the colour laid over white, as a PNG's is.
class MaskedColors final {
public:
    MaskedColors(const std::array<std::uint32_t, 3>& masks, std::uint32_t alphaMask)
        : red_(masks[0]),
          green_(masks[1]),
          blue_(masks[2]),
          alpha_(alphaMask),
          hasAlpha_(alphaMask != 0) {}
    Color operator()(std::uint32_t pixel) const {
        const std::uint32_t red = red_.Value(pixel);
        const std::uint32_t green = green_.Value(pixel);
        const std::uint32_t blue = blue_.Value(pixel);
        if (!hasAlpha_) {
            return (red << 16) | (green << 8) | blue;
        }
        const std::uint32_t alpha = alpha_.Value(pixel);
        // Adding 127 rounds to the nearest value. Black at alpha 128 gives (0 + 255 * 127 + 127) /
        // 255 = 127; alpha 255 returns c itself and alpha 0 gives 255, white.
        const auto over = [alpha](std::uint32_t c) {
            return (c * alpha + 255 * (255 - alpha) + 127) / 255;
        };
        return (over(red) << 16) | (over(green) << 8) | over(blue);
    }

private:
    MaskChannel red_, green_, blue_, alpha_;
    bool hasAlpha_;
};

// Many writers give an alpha mask and leave every alpha value 0; such a picture is meant
// opaque, as viewers show it, and only a picture with some alpha set has transparency.
bool AnyAlphaSet(const BmpHeader& header, std::span<const std::uint8_t> pixels) {
    if (header.alphaMask == 0 || (header.bitCount != 16 && header.bitCount != 32)) {
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    const std::size_t pixelBytes = static_cast<std::size_t>(header.bitCount / 8);
    for (std::size_t row = 0; row < static_cast<std::size_t>(header.height); ++row) {
        const std::uint8_t* src = pixels.data() + row * stride;
        for (std::size_t x = 0; x < static_cast<std::size_t>(header.width); ++x) {
            // Cleared for each pixel because a 16-bit pixel fills only two of the four bytes.
            std::uint32_t value = 0;
            std::memcpy(&value, src + x * pixelBytes, pixelBytes);
            if ((value & header.alphaMask) != 0) {
                return true;
            }
        }
    }
    return false;
}

void MonoRow(const std::uint8_t* src, std::uint8_t* dst, int width, bool whiteFirst) {
    const std::size_t bytes = (static_cast<std::size_t>(width) + 7) / 8;
    std::memcpy(dst, src, bytes);
    // A set bit means white in Mono1, so a file whose entry 0 is white has all its bits flipped.
    if (whiteFirst) {
        for (std::size_t i = 0; i < bytes; ++i) {
            dst[i] = static_cast<std::uint8_t>(~dst[i]);
        }
    }
    // Done after the flip, which would otherwise change the padding too. At width 10 the second
    // byte holds 2 pixels, and 0xFF >> 2 = 0x3F sets the other 6 bits.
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
        // The two bytes form a little-endian value of at most 65535, so the 65536-entry table
        // covers every pixel without a range check.
        Store(dst, x, colors[src[2 * x] | (src[2 * x + 1] << 8)]);
    }
}

void Rgb24Row(const std::uint8_t* src, std::uint8_t* dst, int width) {
    // Four-byte loads take one byte of the next pixel, masked off; the last pixel of a row is
    // read byte by byte, as its fourth byte may lie behind the data.
    const int last = width - 1;
    // At width 1 this loop does not run and the bytewise read below handles the only pixel.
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
        // Without masks the low three bytes already are the colour, and the unused top byte is
        // cleared.
        Store(dst, x, masked ? (*masked)(value) : value & 0xFFFFFF);
    }
}

// Works out widening and blending once per possible 16-bit value, leaving one lookup per pixel.
std::vector<Color> Rgb16Table(const std::array<std::uint32_t, 3>& masks, std::uint32_t alphaMask) {
    const MaskedColors masked(masks, alphaMask);
    std::vector<Color> colors(65536);
    for (std::uint32_t v = 0; v < colors.size(); ++v) {
        colors[v] = masked(v);
    }
    return colors;
}

bool DefaultRgb32(const std::array<std::uint32_t, 3>& masks) {
    return masks[0] == 0xFF0000 && masks[1] == 0x00FF00 && masks[2] == 0x0000FF;
}

}  // namespace

Bitmap BmpPixelDecoder::Decode(const BmpHeader& header, std::span<const std::uint8_t> pixels) {
    const std::uint8_t* row = pixels.data();
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    // The exchange hands out the current row and moves the pointer on by one stride, so rows come
    // in stored order.
    return Decode(
        header, [&row, stride] { return std::exchange(row, row + stride); },
        AnyAlphaSet(header, pixels));
}

Bitmap BmpPixelDecoder::Decode(const BmpHeader& header, const RowSource& nextRow) {
    // Rows arrive once and cannot be searched in advance for a set alpha value, so the alpha mask
    // is left unused.
    return Decode(header, nextRow, false);
}

Bitmap BmpPixelDecoder::Decode(const BmpHeader& header, const RowSource& nextRow, bool withAlpha) {
    const PixelFormat format = header.DecodedFormat();
    const bool mono = format == PixelFormat::Mono1;
    CheckPictureSize(header.width, header.height, format);
    // Every pixel of every row is written below, so the picture skips the white fill.
    Bitmap result = format == PixelFormat::Indexed8
                        ? Bitmap::Unfilled(header.width, header.height, header.Colors())
                        : Bitmap::Unfilled(header.width, header.height, format);
    const int width = header.width;
    const std::uint32_t alphaMask = withAlpha ? header.alphaMask : 0;
    const std::vector<Color> colors16 =
        header.bitCount == 16 ? Rgb16Table(header.masks, alphaMask) : std::vector<Color>();
    const MaskedColors masked(header.masks, alphaMask);
    // Null selects the plain copy in Rgb32Row, possible only when the masks match the target's own
    // layout and no alpha applies.
    const MaskedColors* masked32 =
        header.bitCount == 32 && (alphaMask != 0 || !DefaultRgb32(header.masks)) ? &masked
                                                                                 : nullptr;
    std::uint32_t seen = 0;
    for (int i = 0; i < header.height; ++i) {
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
        // Defined colours have no top byte, so one such bit in the OR proves that an undefined
        // entry was used. For direct-colour and Mono1 rows seen stays 0.
        if (seen & BmpHeader::kUndefinedColor) {
            throw base::Error("Bitmap image is not valid");
        }
    }
    return result;
}

}  // namespace raster
