#pragma once

#include <cstdint>

#include "raster/Bitmap.h"

namespace raster {

// The most memory one decoded picture may take. A true-colour scan of a whole A4 page, or of
// a whole flatbed, at 1200 dpi (557 and 573 MB at four bytes a pixel) stays below it.
inline constexpr std::uint64_t kMaxPictureBytes = 600'000'000;

// Throws Error("Das Bild ist zu groß (W × H Bildpunkte) und damit größer als die Grenze von
// 600 MB.") when a width x height bitmap of the
// format would take more than kMaxPictureBytes, so that a decoder can refuse a picture before it
// allocates anything for it.
void CheckPictureSize(int width, int height, PixelFormat format);

}  // namespace raster
