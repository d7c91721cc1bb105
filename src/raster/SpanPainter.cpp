#include "raster/SpanPainter.h"

#include <algorithm>
#include <cstring>

namespace raster {

SpanPainter::SpanPainter(Bitmap& target, const Rect& clip) : target_(target) {
    clip_.left = std::max(clip.left, 0);
    clip_.top = std::max(clip.top, 0);
    clip_.right = std::min(clip.right, target.Width());
    clip_.bottom = std::min(clip.bottom, target.Height());
}

void SpanPainter::Fill(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    // Compared in 64 bits first: only a range already inside the clip is narrowed to int.
    const std::int64_t left = std::max<std::int64_t>(x0, clip_.left);
    const std::int64_t top = std::max<std::int64_t>(y0, clip_.top);
    const std::int64_t right = std::min<std::int64_t>(x1, clip_.right);
    const std::int64_t bottom = std::min<std::int64_t>(y1, clip_.bottom);
    if (left >= right || top >= bottom) {
        return;
    }
    for (auto y = static_cast<int>(top); y < bottom; ++y) {
        FillRow(target_.ScanLine(y), static_cast<int>(left), static_cast<int>(right));
    }
}

void SpanPainter::FillRow(std::uint8_t* row, int x0, int x1) const {
    switch (target_.Format()) {
        case PixelFormat::Mono1: {
            const bool white = (color_ & 0xFFFFFF) == kWhite;
            // Whole bytes in the middle are set at once; the partial bytes at both ends are
            // masked so that neighbouring pixels keep their colour.
            for (int x = x0; x < x1;) {
                const int bit = x & 7;
                const int count = std::min(8 - bit, x1 - x);
                if (bit == 0 && count == 8) {
                    const int bytes = (x1 - x) / 8;
                    std::memset(row + x / 8, white ? 0xFF : 0x00, static_cast<std::size_t>(bytes));
                    x += bytes * 8;
                    continue;
                }
                const auto mask =
                    static_cast<std::uint8_t>((0xFF >> bit) & (0xFF << (8 - bit - count)));
                row[x / 8] =
                    static_cast<std::uint8_t>(white ? (row[x / 8] | mask) : (row[x / 8] & ~mask));
                x += count;
            }
            break;
        }
        case PixelFormat::Indexed8:
            std::memset(row + x0, target_.IndexOf(color_), static_cast<std::size_t>(x1 - x0));
            break;
        case PixelFormat::Rgb32: {
            const std::uint32_t value = color_ & 0xFFFFFF;
            for (int x = x0; x < x1; ++x) {
                std::memcpy(row + 4 * static_cast<std::size_t>(x), &value, 4);
            }
            break;
        }
    }
}

}  // namespace raster
