#pragma once

#include <cstdint>

#include "picture/PictureKind.h"
#include "raster/Bitmap.h"
#include "raster/Color.h"

namespace picture {

// The threshold that keeps only pure white white, as every picture was made 1-bit before
// thresholds came along.
inline constexpr int kPureWhiteThreshold = 100;

// The threshold a picture of a kind starts at: BMP keeps the old rule, pure white only; the
// other kinds come from programs that draw in light colours too (pads in light grey, anti-aliased
// edges), which only a threshold at half the brightness keeps white.
constexpr int DefaultThreshold(PictureKind kind) {
    return kind == PictureKind::Bmp ? kPureWhiteThreshold : 50;
}

// Rec. 709 luma of an sRGB colour (gamma-encoded), times 10000 / 255: 0 for black, 10000 for
// white, so that a colour's brightness in percent is LumaTenThousandths(c) / 25500 * 100.
constexpr std::uint32_t LumaSum(raster::Color c) {
    return 2126u * raster::RedOf(c) + 7152u * raster::GreenOf(c) + 722u * raster::BlueOf(c);
}

// Whether a colour becomes white at threshold percent (0 to 100): at 100 only pure white does;
// below, every colour whose brightness in percent is at least the threshold.
constexpr bool IsWhiteAt(raster::Color c, int percent) {
    return percent >= kPureWhiteThreshold
               ? c == raster::kWhite
               : LumaSum(c) >= static_cast<std::uint32_t>(percent) * 25500u;
}

// The 1-bit artwork of a piece: the inclusive rectangle left..right, top..bottom of a picture,
// each pixel white when IsWhiteAt says so. The rectangle must not be crossed and must lie
// inside the picture.
raster::Bitmap CutOutMono(const raster::Bitmap& picture, int left, int top, int right, int bottom,
                          int percent);

// A whole picture made 1-bit at threshold percent, for the crop dialog's preview.
raster::Bitmap MonoPreview(const raster::Bitmap& picture, int percent);

}  // namespace picture
