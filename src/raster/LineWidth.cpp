/*
 * Turns a line-width change into a pixel disk with one radius per axis and grows one colour by it.
 * Thinning black is done by growing white, so both directions share one routine.
 */
#include "raster/LineWidth.h"

#include <cstdlib>

#include "base/Error.h"
#include "raster/InkGrowth.h"
#include "raster/MonoBits.h"

namespace raster {

double LineWidthRadius(int micrometres, std::uint32_t pixelsPerMetre) {
    // The sign is dropped here and only picks the colour to grow; 100 µm at 10000 pixels per metre
    // gives radius 1.
    return std::abs(micrometres) * 1e-6 * pixelsPerMetre;
}

Bitmap CompensateLineWidth(const Bitmap& mono, int micrometres, std::uint32_t pixelsPerMetreX,
                           std::uint32_t pixelsPerMetreY) {
    if (mono.Format() != PixelFormat::Mono1) {
        throw base::Error("Line width needs a 1-bit bitmap");
    }
    if (std::abs(micrometres) > kMaxLineWidthChange) {
        throw base::Error("Line width change out of range");
    }
    const InkDisk disk(LineWidthRadius(micrometres, pixelsPerMetreX),
                       LineWidthRadius(micrometres, pixelsPerMetreY), mono.Width(), mono.Height());
    // Tested after the checks, so a wrong format throws even for a change of 0.
    if (micrometres == 0 || disk.IsSinglePixel() || mono.Empty()) {
        return mono;
    }
    return GrowInk(mono, disk, micrometres > 0 ? Ink::Black : Ink::White);
}

bool AnyBlack(const Bitmap& mono) {
    const std::size_t words = (static_cast<std::size_t>(mono.Width()) + 63) / 64;
    const unsigned tail = static_cast<unsigned>(mono.Width()) % 64;
    for (int y = 0; y < mono.Height(); ++y) {
        for (std::size_t i = 0; i < words; ++i) {
            // Padding bits past the width must not count as black: width 70 gives 2 words and tail
            // 6, so the last mask keeps bits 0 to 5.
            const std::uint64_t mask =
                i + 1 == words && tail != 0 ? monobits::RangeMask(0, tail) : monobits::kAllOnes;
            // Black is a clear bit.
            if ((~monobits::LoadWord(mono.ScanLine(y), mono.Stride(), i) & mask) != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace raster
