// Feeds arbitrary bytes to both BMP readers. Every failure must be a base::Error; whatever
// reads successfully must survive writing in the 1-bit form and reading back. The header read in
// steps from a source must agree with the header read from memory at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Error.h"
#include "raster/Bmp.h"
#include "raster/BmpHeader.h"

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

template <typename Read>
std::string ErrorOf(const Read& read) {
    try {
        read();
    } catch (const base::Error& error) {
        return error.what();
    }
    return "";
}

bool SameHeader(const raster::BmpHeader& a, const raster::BmpHeader& b) {
    return a.width == b.width && a.height == b.height && a.topDown == b.topDown &&
           a.bitCount == b.bitCount && a.compression == b.compression && a.masks == b.masks &&
           a.palette == b.palette && a.pixelBytes == b.pixelBytes;
}

void CheckHeaderSteps(std::span<const std::uint8_t> bytes) {
    std::optional<raster::BmpHeader> inMemory;
    const std::string memoryError = ErrorOf([&] {
        base::ByteReader reader(bytes);
        inMemory = raster::BmpHeader::Read(reader, raster::BmpPixelPlacement::AfterColorTable);
    });
    std::optional<raster::BmpHeader> stepped;
    base::SpanSource source(bytes);
    const std::string steppedError = ErrorOf([&] { stepped = raster::BmpHeader::Read(source); });
    if (memoryError != steppedError || (inMemory && (!SameHeader(*inMemory, *stepped) ||
                                                     inMemory->pixelStart != source.Position()))) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckHeaderSteps(bytes);
    try {
        CheckRoundTrip(raster::ReadBmpImage(bytes));
    } catch (const base::Error&) {
    }
    std::size_t offset = 0;
    try {
        CheckRoundTrip(raster::ReadBmp(bytes, offset));
        if (offset > size) {
            std::abort();
        }
    } catch (const base::Error&) {
        if (offset != 0) {
            std::abort();
        }
    }
    return 0;
}
