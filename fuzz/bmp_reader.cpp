// Feeds arbitrary bytes to both BMP readers. Every failure must be a raster::Error; whatever
// reads successfully must survive writing in the 1-bit form and reading back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "raster/Bmp.h"
#include "raster/Error.h"

namespace {

void CheckRoundTrip(const raster::Bitmap& bmp) {
    // Large results cost time without reaching new code.
    if (static_cast<std::uint64_t>(bmp.Width()) * bmp.Height() > (1u << 16)) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    raster::AppendMonoBmp(bmp, bytes);
    std::size_t offset = 0;
    const raster::Bitmap back = raster::ReadBmp(bytes, offset);
    if (offset != bytes.size() || !(back == bmp.ConvertedTo(raster::PixelFormat::Mono1))) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        CheckRoundTrip(raster::ReadBmpImage(bytes));
    } catch (const raster::Error&) {
    }
    std::size_t offset = 0;
    try {
        CheckRoundTrip(raster::ReadBmp(bytes, offset));
        if (offset > size) {
            std::abort();
        }
    } catch (const raster::Error&) {
        if (offset != 0) {
            std::abort();
        }
    }
    return 0;
}
