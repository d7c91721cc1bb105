/*
 * Finds the box around the black pixels of a 1-bit bitmap and widens a box by margins. The search
 * tests each row byte by byte and looks for single bits just in the outermost black bytes. Both
 * steps work on inclusive edges.
 */
#include "ui/crop/BlackBounds.h"

#include <algorithm>
#include <cstdint>

namespace ui {

namespace {

// Black is a cleared bit; the bits of the last byte beyond the width count as white.
std::uint8_t BlackBits(const std::uint8_t* line, int byte, int width) {
    std::uint8_t black = static_cast<std::uint8_t>(~line[byte]);
    // Width 10 leaves 6 padding bits in byte 1, so the mask keeps its top two bits.
    const int bitsAfter = (byte + 1) * 8 - width;
    if (bitsAfter > 0) {
        black = static_cast<std::uint8_t>(black & (0xFFu << bitsAfter));
    }
    return black;
}

// The leftmost pixel is the highest bit; bits must be non-zero, or the loop finds no end.
int FirstBit(std::uint8_t bits) {
    int bit = 0;
    while (!(bits & (0x80u >> bit))) {
        ++bit;
    }
    return bit;
}

int LastBit(std::uint8_t bits) {
    int bit = 7;
    while (!(bits & (0x80u >> bit))) {
        --bit;
    }
    return bit;
}

}  // namespace

std::optional<PixelBox> BlackBounds(const raster::Bitmap& mono) {
    std::optional<PixelBox> box;
    const int bytes = (mono.Width() + 7) / 8;
    for (int y = 0; y < mono.Height(); ++y) {
        const std::uint8_t* line = mono.ScanLine(y);
        int first = bytes;
        int last = -1;
        for (int byte = 0; byte < bytes; ++byte) {
            if (BlackBits(line, byte, mono.Width()) != 0) {
                first = std::min(first, byte);
                last = byte;
            }
        }
        if (last < 0) {
            continue;
        }
        const int left = first * 8 + FirstBit(BlackBits(line, first, mono.Width()));
        const int right = last * 8 + LastBit(BlackBits(line, last, mono.Width()));
        // Rows run downwards, so the first one with black fixes Top for good and later ones move
        // Bottom.
        if (!box) {
            box = PixelBox{left, y, right, y};
        }
        box->Left = std::min(box->Left, left);
        box->Right = std::max(box->Right, right);
        box->Bottom = y;
    }
    return box;
}

PixelBox GrownWithin(const PixelBox& box, int marginX, int marginY, int width, int height) {
    return {std::max(box.Left - marginX, 0), std::max(box.Top - marginY, 0),
            std::min(box.Right + marginX, width - 1), std::min(box.Bottom + marginY, height - 1)};
}

}  // namespace ui
