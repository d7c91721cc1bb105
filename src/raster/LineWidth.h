#pragma once

#include <cstdint>

#include "raster/Bitmap.h"

namespace raster {

// The limits of a line-width change, in micrometres either way.
inline constexpr int kMaxLineWidthChange = 200;

// The radius in pixels of a change of `micrometres` at pixelsPerMetre: r = µm x resolution.
double LineWidthRadius(int micrometres, std::uint32_t pixelsPerMetre);

// A Mono1 piece with its black grown (micrometres > 0) or shrunk (< 0) by that distance at its
// resolution: after growing a pixel is black when some black pixel's centre lies within the
// distance of its centre, after shrinking when every pixel within it is black. 0 gives an equal
// copy. Throws base::Error for a bitmap that is not Mono1 or a change beyond the limits.
Bitmap CompensateLineWidth(const Bitmap& mono, int micrometres, std::uint32_t pixelsPerMetreX,
                           std::uint32_t pixelsPerMetreY);

// Whether a Mono1 bitmap has any black pixel: a piece shrunk to none has vanished.
bool AnyBlack(const Bitmap& mono);

}  // namespace raster
