#include "io/PieceBitmapReader.h"

#include <utility>

#include "base/Error.h"
#include "raster/BmpPixelDecoder.h"

namespace io {

std::shared_ptr<const raster::Bitmap> DecodePieceBitmap(const raster::BmpHeader& header,
                                                        base::ByteSource& pixels) {
    // Run-length data never gets this far: the body reader refuses it from its header.
    if (header.Rle()) {
        throw base::Error("Bitmap image is not valid");
    }
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    raster::Bitmap bmp = raster::BmpPixelDecoder::Decode(
        header, [&pixels, stride] { return pixels.Take(stride).data(); });
    pixels.Skip(header.pixelBytes - stride * static_cast<std::size_t>(header.height));
    bmp.SetFormat(raster::PixelFormat::Mono1);
    return std::make_shared<const raster::Bitmap>(std::move(bmp));
}

}  // namespace io
