#pragma once

#include <functional>
#include <memory>

#include "base/ByteSource.h"
#include "raster/Bitmap.h"
#include "raster/BmpHeader.h"

namespace io {

// Reads the pixel data of a piece's embedded BMP, whose headers and colour table have been read
// into header, and leaves pixels right behind header.pixelBytes bytes. Returns the piece's
// bitmap, or none for a caller that only looks at the pixels as they pass. It fails as decoding
// does: Error("Bitmap image is not valid") for a pixel the colour table does not define, the
// picture size error before anything is allocated, "Stream read error" when the bytes end early.
using PieceBitmapReader = std::function<std::shared_ptr<const raster::Bitmap>(
    const raster::BmpHeader& header, base::ByteSource& pixels)>;

// The reader a layout is opened with: the pixels decoded into a 1-bit bitmap.
std::shared_ptr<const raster::Bitmap> DecodePieceBitmap(const raster::BmpHeader& header,
                                                        base::ByteSource& pixels);

}  // namespace io
