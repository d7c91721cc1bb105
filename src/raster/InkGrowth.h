#pragma once

#include "raster/Bitmap.h"
#include "raster/InkDisk.h"

namespace raster {

// Which colour of a Mono1 bitmap spreads.
enum class Ink { Black, White };

// The Mono1 bitmap in which a pixel has the ink colour when some pixel of that colour in mono
// lies within the disk around it; pixels outside the bitmap count as neither colour. Spreading
// white is shrinking black: a pixel stays black only when every pixel of the bitmap within the
// disk is black.
Bitmap GrowInk(const Bitmap& mono, const InkDisk& disk, Ink ink);

}  // namespace raster
