// Feeds arbitrary sizes, extents, origins and pixels to the 1-bit stretching copy and checks it
// against the per-pixel path on the same axes, and the quarter turn against its pixel rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "raster/Bitmap.h"
#include "raster/Blit.h"
#include "raster/PixelStretch.h"
#include "raster/Rotate.h"
#include "raster/StretchRunTable.h"

namespace {

// Hands out the fuzz input front to back and yields zeros once it runs out, so even an empty input
// gives a full set of parameters. It borrows the data, which must outlive it.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // The first byte becomes the highest: 00 00 01 02 gives 258.
    int Int() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | Byte();
        }
        // Copying the bits keeps the full int range, negatives included: FF FF FF FF gives -1.
        int result;
        std::memcpy(&result, &value, 4);
        return result;
    }
    void Fill(raster::Bitmap& bmp) {
        for (int y = 0; y < bmp.Height(); ++y) {
            for (int x = 0; x < bmp.Width(); x += 8) {
                // Each row starts on a fresh byte, lowest bit leftmost. A row 10 pixels wide takes
                // two bytes and ignores six bits of the second.
                const std::uint8_t bits = Byte();
                for (int b = 0; b < 8 && x + b < bmp.Width(); ++b) {
                    bmp.SetPixel(x + b, y, (bits >> b) & 1 ? raster::kWhite : raster::kBlack);
                }
            }
        }
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace raster;
    Input in(data, size);
    Bitmap dst(1 + in.Byte() % 200, 1 + in.Byte() % 8, PixelFormat::Mono1);
    Bitmap src(1 + in.Byte() % 200, 1 + in.Byte() % 8, PixelFormat::Mono1);
    const auto op = static_cast<RasterOp>(in.Byte() % 4);
    const int x = in.Int(), y = in.Int(), w = in.Int(), h = in.Int();
    const int sx = in.Int(), sy = in.Int(), sw = in.Int(), sh = in.Int();
    in.Fill(dst);
    in.Fill(src);

    // Copied before StretchBlt changes dst, so both paths start from the same pixels.
    Bitmap want = dst;
    const StretchRunTable xs = StretchRunTable::Make(x, w, dst.Width(), sx, sw, src.Width());
    const StretchRunTable ys = StretchRunTable::Make(y, h, dst.Height(), sy, sh, src.Height());
    // With an empty table on either axis want stays as it was, so StretchBlt must leave dst
    // untouched too.
    if (!xs.Empty() && !ys.Empty()) {
        PixelStretch(want, src, xs, ys, op);
    }
    StretchBlt(dst, x, y, w, h, src, sx, sy, sw, sh, op);
    if (!(dst == want)) {
        std::abort();
    }

    const Bitmap turned = RotateClockwise(src);
    for (int ty = 0; ty < turned.Height(); ++ty) {
        for (int tx = 0; tx < turned.Width(); ++tx) {
            // With a source 8 high, target (0, 0) must equal source (0, 7), the bottom left
            // corner.
            if (turned.Pixel(tx, ty) != src.Pixel(ty, src.Height() - 1 - tx)) {
                std::abort();
            }
        }
    }
    return 0;
}
