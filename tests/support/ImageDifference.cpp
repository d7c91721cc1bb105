/*
 * Compares two bitmaps and turns the outcome into one line of text. ComparePixels walks an area
 * and feeds each mismatch to Add, which keeps the count, the first mismatch and the box.
 * CompareImages then adds what pixels can't show, differing sizes and padding bits, and Describe
 * words whatever was recorded.
 */
#include "ImageDifference.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace testsupport {
namespace {

std::string SizeOf(const raster::Bitmap& bitmap) {
    return std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height());
}

// The bits after the last pixel of row y, in the order they are stored.
std::vector<bool> PaddingBits(const raster::Bitmap& bitmap, int y) {
    std::vector<bool> bits;
    // Bits are stored highest first, so bit 33 is mask 0x40 of byte 4. At width 33 and a stride of
    // 8 bytes this gives bits 33 to 63; a row that fills its stride gives none.
    for (std::size_t bit = static_cast<std::size_t>(bitmap.Width()); bit < bitmap.Stride() * 8;
         ++bit) {
        bits.push_back((bitmap.ScanLine(y)[bit / 8] >> (7 - bit % 8)) & 1);
    }
    return bits;
}

}  // namespace

void ImageDifference::Add(int x, int y, std::uint32_t gotColor, std::uint32_t wantColor) {
    // The first call fixes firstX and firstY, so calls must come in reading order. The box is half
    // open: (4, 0) then (20, 3) gives [4,0 .. 21,4).
    if (count++ == 0) {
        firstX = x;
        firstY = y;
        got = gotColor;
        want = wantColor;
        box = {x, y, x + 1, y + 1};
        return;
    }
    box.left = std::min(box.left, x);
    box.top = std::min(box.top, y);
    box.right = std::max(box.right, x + 1);
    box.bottom = std::max(box.bottom, y + 1);
}

std::string ImageDifference::Describe() const {
    if (!sizes.empty()) {
        return sizes;
    }
    if (Same()) {
        return "same";
    }
    std::ostringstream text;
    if (count > 0) {
        text << count << (count == 1 ? " pixel differs" : " pixels differ") << " within ["
             << box.left << "," << box.top << " .. " << box.right << "," << box.bottom
             << "), the first at (" << firstX << ", " << firstY << "): got " << std::hex << got
             << ", want " << want << std::dec;
    }
    if (paddingRows > 0) {
        text << (count > 0 ? "; " : "") << "row padding differs in " << paddingRows
             << (paddingRows == 1 ? " row, " : " rows, ") << "the first row " << firstPaddingRow;
    }
    return text.str();
}

ImageDifference CompareImages(const raster::Bitmap& got, const raster::Bitmap& want) {
    // Sizes must match first, since the same area is read from both bitmaps below.
    if (got.Width() != want.Width() || got.Height() != want.Height()) {
        ImageDifference difference;
        difference.sizes = "size " + SizeOf(got) + " instead of " + SizeOf(want);
        return difference;
    }
    ImageDifference difference = CompareArea(got, want, {0, 0, want.Width(), want.Height()});
    if (got.Format() != raster::PixelFormat::Mono1 || want.Format() != raster::PixelFormat::Mono1) {
        return difference;
    }
    for (int y = 0; y < got.Height(); ++y) {
        // paddingRows rises only when the bits differ, and is still 0 at the first such row.
        if (PaddingBits(got, y) != PaddingBits(want, y) && difference.paddingRows++ == 0) {
            difference.firstPaddingRow = y;
        }
    }
    return difference;
}

ImageDifference CompareArea(const raster::Bitmap& got, const raster::Bitmap& want,
                            const raster::Rect& area, int offsetX, int offsetY) {
    return ComparePixels(
        area, [&](int x, int y) { return got.Pixel(x + offsetX, y + offsetY); },
        [&](int x, int y) { return want.Pixel(x, y); });
}

bool MonoPaddingIsWhite(const raster::Bitmap& bitmap) {
    if (bitmap.Format() != raster::PixelFormat::Mono1) {
        return true;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::vector<bool> bits = PaddingBits(bitmap, y);
        // A white bit is a set bit, so one false bit is enough.
        if (std::find(bits.begin(), bits.end(), false) != bits.end()) {
            return false;
        }
    }
    return true;
}

}  // namespace testsupport
