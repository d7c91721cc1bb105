/*
 * Sorts colours into brightness bands and builds, on first use, the palette that turns a band's
 * index back into a grey.
 */
#include "picture/LumaLevels.h"

#include <algorithm>

#include "picture/Threshold.h"

namespace picture {

namespace {

constexpr int kLevels = 100;
constexpr std::uint8_t kWhiteIndex = 255;

raster::ColorTable MakeTable() {
    raster::ColorTable table;
    // Indices 100 to 254 get no grey below and stay white, as 255 does.
    table.fill(raster::kWhite);
    for (int i = 0; i < kLevels; ++i) {
        // The smallest grey of band i: ceil(i * 2.55), whose brightness lies in [i, i + 1) %.
        const auto grey = static_cast<std::uint8_t>((i * 255 + 99) / 100);
        table[static_cast<std::size_t>(i)] = raster::MakeColor(grey, grey, grey);
    }
    return table;
}

}  // namespace

const raster::ColorTable& LumaLevelTable() {
    static const raster::ColorTable table = MakeTable();
    return table;
}

std::uint8_t LumaLevelOf(raster::Color c) {
    if (c == raster::kWhite) {
        return kWhiteIndex;
    }
    // The cap at 99 keeps a colour other than pure white from reaching index 100, which the table
    // shows as white.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(LumaSum(c) / 25500u, kLevels - 1));
}

}  // namespace picture
