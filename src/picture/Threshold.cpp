#include "picture/Threshold.h"

#include <array>
#include <cstring>

#include "raster/Blit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace picture {

namespace {

// Whole pictures of a page at 1200 dpi have some 140 million pixels: every row is packed eight
// pixels to a byte, written once, with no call and no read of the target per pixel.

// Bits of the last byte of a row of width pixels that lie behind the last pixel: kept white.
std::uint8_t PaddingBits(int width) {
    return static_cast<std::uint8_t>(0xFF >> (width % 8 == 0 ? 8 : width % 8));
}

// Packs width pixels, each white when white(x) says so, leftmost pixel in the high bit.
template <typename White>
void PackRow(std::uint8_t* to, int width, int first, White white) {
    int x = first;
    for (; x + 8 <= width; x += 8) {
        unsigned byte = 0;
        for (int b = 0; b < 8; ++b) {
            byte = byte << 1 | (white(x + b) ? 1u : 0u);
        }
        to[x >> 3] = static_cast<std::uint8_t>(byte);
    }
    if (x < width) {
        unsigned byte = 0;
        for (int b = 0; b < 8; ++b) {
            byte = byte << 1 | (x + b >= width || white(x + b) ? 1u : 0u);
        }
        to[x >> 3] = static_cast<std::uint8_t>(byte);
    }
}

// The grey index from which on every index is white and below which none is, when the table
// says so; -1 when white and black indices are mixed otherwise.
int WhiteFrom(const std::array<std::uint8_t, 256>& white) {
    int from = 256;
    while (from > 0 && white[static_cast<std::size_t>(from - 1)] != 0) {
        --from;
    }
    for (int i = 0; i < from; ++i) {
        if (white[static_cast<std::size_t>(i)] != 0) {
            return -1;
        }
    }
    return from;
}

#if defined(__SSE2__)
constexpr std::array<std::uint8_t, 256> ReversedBytes() {
    std::array<std::uint8_t, 256> reversed{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned r = 0;
        for (unsigned b = 0; b < 8; ++b) {
            r |= ((i >> b) & 1u) << (7 - b);
        }
        reversed[i] = static_cast<std::uint8_t>(r);
    }
    return reversed;
}
constexpr std::array<std::uint8_t, 256> kReversed = ReversedBytes();

// Sixteen indices at a time compared with the first white index (1 to 255); returns how many
// pixels were packed, a multiple of 16.
int PackAtLeast(const std::uint8_t* from, std::uint8_t* to, int width, int whiteFrom) {
    const __m128i limit = _mm_set1_epi8(static_cast<char>(whiteFrom));
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i white = _mm_cmpeq_epi8(_mm_max_epu8(pixels, limit), pixels);
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(white));
        to[x >> 3] = kReversed[mask & 0xFF];
        to[(x >> 3) + 1] = kReversed[mask >> 8];
    }
    return x;
}
#endif

void CutOutIndexed(raster::Bitmap& piece, const raster::Bitmap& picture, int left, int top,
                   int percent) {
    std::array<std::uint8_t, 256> white{};
    for (std::size_t i = 0; i < white.size(); ++i) {
        white[i] = IsWhiteAt(picture.Colors()[i], percent) ? 1 : 0;
    }
    const int whiteFrom = WhiteFrom(white);
    const int width = piece.Width();
    const std::size_t bytes = (static_cast<std::size_t>(width) + 7) / 8;
    for (int y = 0; y < piece.Height(); ++y) {
        const std::uint8_t* from = picture.ScanLine(top + y) + left;
        std::uint8_t* to = piece.ScanLine(y);
        if (whiteFrom == 0 || whiteFrom == 256) {
            std::memset(to, whiteFrom == 0 ? 0xFF : 0x00, bytes);
            to[bytes - 1] |= PaddingBits(width);
            continue;
        }
        int first = 0;
#if defined(__SSE2__)
        if (whiteFrom > 0) {
            first = PackAtLeast(from, to, width, whiteFrom);
        }
#endif
        PackRow(to, width, first, [&white, from](int x) { return white[from[x]] != 0; });
    }
}

void CutOutRgb(raster::Bitmap& piece, const raster::Bitmap& picture, int left, int top,
               int percent) {
    for (int y = 0; y < piece.Height(); ++y) {
        const std::uint8_t* from = picture.ScanLine(top + y) + 4 * static_cast<std::size_t>(left);
        PackRow(piece.ScanLine(y), piece.Width(), 0, [from, percent](int x) {
            const std::uint8_t* p = from + 4 * static_cast<std::size_t>(x);
            return IsWhiteAt(raster::MakeColor(p[2], p[1], p[0]), percent);
        });
    }
}

// A 1-bit rectangle starting on a whole byte: its rows are copied a byte at a time.
void CutOutMonoBytes(raster::Bitmap& piece, const raster::Bitmap& picture, int left, int top) {
    const int width = piece.Width();
    const std::size_t bytes = (static_cast<std::size_t>(width) + 7) / 8;
    for (int y = 0; y < piece.Height(); ++y) {
        std::uint8_t* to = piece.ScanLine(y);
        std::memcpy(to, picture.ScanLine(top + y) + left / 8, bytes);
        to[bytes - 1] |= PaddingBits(width);
    }
}

}  // namespace

raster::Bitmap CutOutMono(const raster::Bitmap& picture, int left, int top, int right, int bottom,
                          int percent) {
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    if (picture.Format() == raster::PixelFormat::Mono1) {
        // A 1-bit picture has only black and white, which every threshold but 0 keeps.
        if (percent <= 0) {
            return raster::Bitmap(width, height, raster::PixelFormat::Mono1);
        }
        if (left % 8 == 0) {
            raster::Bitmap piece =
                raster::Bitmap::Unfilled(width, height, raster::PixelFormat::Mono1);
            CutOutMonoBytes(piece, picture, left, top);
            return piece;
        }
        raster::Bitmap piece(width, height, raster::PixelFormat::Mono1);
        raster::BitBlt(piece, 0, 0, width, height, picture, left, top, raster::RasterOp::SrcCopy);
        return piece;
    }
    // Every pixel of every row is written below.
    raster::Bitmap piece = raster::Bitmap::Unfilled(width, height, raster::PixelFormat::Mono1);
    if (picture.Format() == raster::PixelFormat::Indexed8) {
        CutOutIndexed(piece, picture, left, top, percent);
    } else {
        CutOutRgb(piece, picture, left, top, percent);
    }
    return piece;
}

raster::Bitmap MonoPreview(const raster::Bitmap& picture, int percent) {
    return CutOutMono(picture, 0, 0, picture.Width() - 1, picture.Height() - 1, percent);
}

}  // namespace picture
