#include "cli/PieceBmp.h"

#include <utility>

#include "raster/Bmp.h"

namespace cli {

std::vector<std::uint8_t> PieceBmp(const raster::Bitmap& artwork, std::uint32_t resolutionX,
                                   std::uint32_t resolutionY) {
    std::vector<std::uint8_t> bytes;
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
