/*
 * Cuts a piece's artwork to its crop: millimetre edges are first turned into pixel edges, then
 * both kinds share the clamping and the copy. A pixel crop wins when both are set.
 */
#include "cli/PieceCut.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "raster/Blit.h"

namespace cli {

namespace {

// Caps an edge while it is still a double, because converting a value beyond int's range is
// undefined.
constexpr double kFarEdge = 1 << 30;

// From the pixel the left or top edge falls in to the last one the right or bottom edge still
// reaches into.
PixelCrop PixelsOf(const MillimetreCrop& mm, std::uint32_t perMetreX, std::uint32_t perMetreY) {
    const auto first = [](double edge, std::uint32_t perMetre) {
        return static_cast<int>(std::min(edge * perMetre / 1000.0, kFarEdge));
    };
    // Rounding up and stepping back one keeps a pixel the edge merely touches out: at 10000 pixels
    // per metre, 10 mm gives 100 as first but 99 as last.
    const auto last = [](double edge, std::uint32_t perMetre) {
        return static_cast<int>(std::min(std::ceil(edge * perMetre / 1000.0), kFarEdge)) - 1;
    };
    return {first(mm.Left, perMetreX), first(mm.Top, perMetreY), last(mm.Right, perMetreX),
            last(mm.Bottom, perMetreY)};
}

}  // namespace

raster::Bitmap CutToCrop(const raster::Bitmap& artwork, const PieceDescription& piece,
                         std::uint32_t perMetreX, std::uint32_t perMetreY) {
    if (!piece.Crop && !piece.CropMm) {
        return artwork;
    }
    const PixelCrop asked =
        piece.Crop ? *piece.Crop : PixelsOf(*piece.CropMm, perMetreX, perMetreY);
    // Left and top are clamped as well, so a crop wholly beyond the artwork keeps its last column
    // or row.
    const int left = std::min(asked.Left, artwork.Width() - 1);
    const int top = std::min(asked.Top, artwork.Height() - 1);
    const int right = std::min(asked.Right, artwork.Width() - 1);
    const int bottom = std::min(asked.Bottom, artwork.Height() - 1);
    if (right < left || bottom < top) {
        throw base::Error("--crop edges are crossed");
    }
    raster::Bitmap cut(right - left + 1, bottom - top + 1, raster::PixelFormat::Mono1);
    raster::BitBlt(cut, 0, 0, cut.Width(), cut.Height(), artwork, left, top,
                   raster::RasterOp::SrcCopy);
    return cut;
}

}  // namespace cli
