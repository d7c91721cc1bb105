#pragma once

#include "raster/Bitmap.h"

namespace picture {

// Makes the bits behind the last pixel of every row of a Mono1 bitmap white, as a bitmap keeps
// its padding, after a decoder has written whole bytes into the rows.
void WhitenMonoPadding(raster::Bitmap& bitmap);

}  // namespace picture
