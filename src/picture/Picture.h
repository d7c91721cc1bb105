#pragma once

#include "picture/PictureResolution.h"
#include "raster/Bitmap.h"

namespace picture {

// A decoded picture, whatever file it came from: what the crop dialog and a new piece are made
// from. 1-bit pictures stay Mono1, greys Indexed8 and colours Rgb32, with any transparency
// already laid over white.
struct Picture final {
    raster::Bitmap Bitmap;
    PictureResolution Resolution;
};

}  // namespace picture
