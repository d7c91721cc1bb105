#pragma once

#include <cstdint>

#include "raster/Bitmap.h"

namespace testsupport {

// The line-width rule pixel by pixel: every pixel looks at every offset of the disk.
raster::Bitmap ReferenceLineWidth(const raster::Bitmap& mono, int micrometres,
                                  std::uint32_t pixelsPerMetreX, std::uint32_t pixelsPerMetreY);

}  // namespace testsupport
