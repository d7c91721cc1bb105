#include "picture/Threshold.h"

#include <array>

#include "raster/Blit.h"

namespace picture {

namespace {

void SetBit(std::uint8_t* row, int x, bool white) {
    const auto mask = static_cast<std::uint8_t>(0x80 >> (x & 7));
    if (white) {
        row[x >> 3] |= mask;
    } else {
        row[x >> 3] &= static_cast<std::uint8_t>(~mask);
    }
}

// Every row of the target from the source rectangle starting at (left, top), one source pixel
// read through decide.
template <typename Decide>
void FillRows(raster::Bitmap& target, const raster::Bitmap& source, int left, int top,
              Decide decide) {
    for (int y = 0; y < target.Height(); ++y) {
        const std::uint8_t* from = source.ScanLine(top + y);
        std::uint8_t* to = target.ScanLine(y);
        for (int x = 0; x < target.Width(); ++x) {
            SetBit(to, x, decide(from, left + x));
        }
    }
}

}  // namespace

raster::Bitmap CutOutMono(const raster::Bitmap& picture, int left, int top, int right, int bottom,
                          int percent) {
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    raster::Bitmap piece(width, height, raster::PixelFormat::Mono1);
    // A 1-bit picture has only black and white, and a copy into a 1-bit target already keeps
    // only pure white white; only other thresholds on other pictures need a look at each pixel.
    if (percent >= kPureWhiteThreshold || picture.Format() == raster::PixelFormat::Mono1) {
        raster::BitBlt(piece, 0, 0, width, height, picture, left, top, raster::RasterOp::SrcCopy);
        if (percent <= 0) {
            piece.Fill(raster::kWhite);
        }
        return piece;
    }
    if (picture.Format() == raster::PixelFormat::Indexed8) {
        std::array<bool, 256> white{};
        for (std::size_t i = 0; i < white.size(); ++i) {
            white[i] = IsWhiteAt(picture.Colors()[i], percent);
        }
        FillRows(piece, picture, left, top,
                 [&white](const std::uint8_t* row, int x) { return white[row[x]]; });
        return piece;
    }
    FillRows(piece, picture, left, top, [percent](const std::uint8_t* row, int x) {
        const std::uint8_t* p = row + 4 * static_cast<std::size_t>(x);
        return IsWhiteAt(raster::MakeColor(p[2], p[1], p[0]), percent);
    });
    return piece;
}

raster::Bitmap MonoPreview(const raster::Bitmap& picture, int percent) {
    return CutOutMono(picture, 0, 0, picture.Width() - 1, picture.Height() - 1, percent);
}

}  // namespace picture
