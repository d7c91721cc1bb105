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
    if (target_.Format() == PixelFormat::Mono1) {
        FillMono(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                 static_cast<int>(bottom));
        return;
    }
    for (auto y = static_cast<int>(top); y < bottom; ++y) {
        FillRow(target_.ScanLine(y), static_cast<int>(left), static_cast<int>(right));
    }
}

// The bytes and masks are the same for every row: worked out once. The partial bytes at both
// ends are masked so that neighbouring pixels keep their colour.
void SpanPainter::FillMono(int x0, int y0, int x1, int y1) const {
    const bool white = (color_ & 0xFFFFFF) == kWhite;
    const int first = x0 / 8;
    const int last = (x1 - 1) / 8;
    auto head = static_cast<std::uint8_t>(0xFF >> (x0 & 7));
    const auto tail = static_cast<std::uint8_t>(0xFF << (7 - ((x1 - 1) & 7)));
    if (first == last) {
        head &= tail;
    }
    const auto paint = [white](std::uint8_t& byte, std::uint8_t mask) {
        byte = static_cast<std::uint8_t>(white ? (byte | mask) : (byte & ~mask));
    };
    const auto middle = static_cast<std::size_t>(std::max(last - first - 1, 0));
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = target_.ScanLine(y);
        paint(row[first], head);
        if (last > first) {
            std::memset(row + first + 1, white ? 0xFF : 0x00, middle);
            paint(row[last], tail);
        }
    }
}

// Indexed8 and Rgb32 rows; Mono1 targets go through FillMono.
void SpanPainter::FillRow(std::uint8_t* row, int x0, int x1) const {
    if (target_.Format() == PixelFormat::Indexed8) {
        std::memset(row + x0, target_.IndexOf(color_), static_cast<std::size_t>(x1 - x0));
        return;
    }
    const std::uint32_t value = color_ & 0xFFFFFF;
    for (int x = x0; x < x1; ++x) {
        std::memcpy(row + 4 * static_cast<std::size_t>(x), &value, 4);
    }
}

}  // namespace raster
