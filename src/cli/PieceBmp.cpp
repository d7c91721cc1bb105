#include "cli/PieceBmp.h"

#include <utility>

#include "raster/Bmp.h"

namespace cli {

std::vector<std::uint8_t> PieceBmp(const raster::Bitmap& artwork, std::uint32_t resolutionX,
                                   std::uint32_t resolutionY) {
    std::vector<std::uint8_t> bytes;
    // Room for the whole file at once: growing by doubling would, for a piece at the picture
    // cap, hold the bytes twice over on the way.
    bytes.reserve(static_cast<std::size_t>(raster::MonoBmpSize(artwork.Width(), artwork.Height())));
    raster::AppendMonoBmp(artwork, bytes);
    // biXPelsPerMeter and biYPelsPerMeter of the Windows information header.
    for (const auto& [offset, value] : {std::pair{38u, resolutionX}, std::pair{42u, resolutionY}}) {
        for (unsigned i = 0; i < 4; ++i) {
            bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    return bytes;
}

}  // namespace cli
