#pragma once

#include <functional>
#include <memory>

#include "base/ByteSource.h"
#include "io/BitmapArena.h"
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

// The reader a layout is opened with: the pixels decoded into a 1-bit bitmap. A black-and-white
// bitmap, the form every layout file holds, is written row by row into arena's memory.
std::shared_ptr<const raster::Bitmap> DecodePieceBitmap(const raster::BmpHeader& header,
                                                        base::ByteSource& pixels,
                                                        BitmapArena& arena);

// The same for a single bitmap, in memory of its own.
std::shared_ptr<const raster::Bitmap> DecodePieceBitmap(const raster::BmpHeader& header,
                                                        base::ByteSource& pixels);

}  // namespace io
