#include "ui/crop/BitmapBlock.h"

#include <cstdint>
#include <cstring>

namespace ui {

namespace {

QImage MonoBlock(const raster::Bitmap& bitmap, int x, int y, int w, int h) {
    QImage block(w, h, QImage::Format_Mono);
    // Bit set = white in our bitmaps, so index 1 of the colour table is white.
    block.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* src = bitmap.ScanLine(y + row);
        uchar* dst = block.scanLine(row);
        for (int col = 0; col < w; ++col) {
            const int sx = x + col;
            const bool white = (src[sx >> 3] >> (7 - (sx & 7))) & 1;
            const uchar mask = static_cast<uchar>(0x80 >> (col & 7));
            dst[col >> 3] = white ? (dst[col >> 3] | mask) : (dst[col >> 3] & ~mask);
        }
    }
    return block;
}

// Qt reads the top byte of a Format_RGB32 pixel as alpha in places (grabs, blending onto
// translucent surfaces) and expects 0xFF there; our pixels carry 0, so the block is copied with
// the byte set.
QImage ColourBlock(const raster::Bitmap& bitmap, int x, int y, int w, int h) {
    QImage block(w, h, QImage::Format_RGB32);
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* src = bitmap.ScanLine(y + row) + 4 * static_cast<std::size_t>(x);
        auto* dst = reinterpret_cast<QRgb*>(block.scanLine(row));
        for (int col = 0; col < w; ++col) {
            std::uint32_t pixel;
            std::memcpy(&pixel, src + 4 * static_cast<std::size_t>(col), 4);
            dst[col] = 0xFF000000u | pixel;
        }
    }
    return block;
}

// One byte per pixel, as the bitmap holds it, with the bitmap's colours as the image's table.
QImage IndexedBlock(const raster::Bitmap& bitmap, int x, int y, int w, int h) {
    QImage block(w, h, QImage::Format_Indexed8);
    QList<QRgb> colors;
    colors.reserve(256);
    for (const raster::Color color : bitmap.Colors()) {
        colors.append(0xFF000000u | color);
    }
    block.setColorTable(colors);
    for (int row = 0; row < h; ++row) {
        std::memcpy(block.scanLine(row), bitmap.ScanLine(y + row) + x, static_cast<std::size_t>(w));
    }
    return block;
}

}  // namespace

QImage BitmapBlock(const raster::Bitmap& bitmap, int x, int y, int w, int h) {
    switch (bitmap.Format()) {
        case raster::PixelFormat::Rgb32:
            return ColourBlock(bitmap, x, y, w, h);
        case raster::PixelFormat::Indexed8:
            return IndexedBlock(bitmap, x, y, w, h);
        case raster::PixelFormat::Mono1:
            break;
    }
    return MonoBlock(bitmap, x, y, w, h);
}

}  // namespace ui
