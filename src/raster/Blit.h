#pragma once

#include "raster/Bitmap.h"

namespace raster {

// How a source pixel combines with the target pixel, as colours (0x00RRGGBB), bit by bit.
// On Mono1 a set bit is white, so SrcAnd lets black win and SrcPaint lets white win.
enum class RasterOp {
    SrcCopy,    // dst = src
    SrcInvert,  // dst = dst xor src
    SrcAnd,     // dst = dst and src
    SrcPaint,   // dst = dst or src
};

// Copies the w x h block at (srcX, srcY) of src to (x, y) of dst, clipped to both bitmaps.
// Any pair of pixel formats is allowed; a colour becomes black in a Mono1 target unless it is
// pure white, and an Indexed8 target stores the colour's grey level. A block with w <= 0 or
// h <= 0 copies nothing. src may be dst itself; the block is then read before it is written.
void BitBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int srcX, int srcY,
            RasterOp op);

// Stretches the srcW x srcH block at (srcX, srcY) of src onto the rectangle at (x, y) with
// extents (w, h) of dst. Nearest neighbour: target pixel i (counted from the rectangle's origin
// side) takes source pixels floor(i*S/D) .. floor((i+1)*S/D) - 1, at least floor(i*S/D); when
// an axis shrinks the taken pixels are combined with AND, so black wins. A negative extent
// mirrors: extent -D at origin x covers x-D .. x-1, the source's first column landing in x-1.
// A negative source extent -S at srcX means the block srcX-S .. srcX-1 read backwards from
// srcX-1, so it mirrors as well, and two negative extents on one axis cancel. A zero extent
// draws nothing.
// Clipped to dst and to src: pixels outside src take no part, and a target pixel whose source
// pixels all lie outside src is left unchanged. The cost follows the target area actually
// touched (plus the source pixels read), however large the requested extents are.
void StretchBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int srcX, int srcY,
                int srcW, int srcH, RasterOp op);

}  // namespace raster
