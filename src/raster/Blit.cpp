/*
 * Draws a block of one bitmap onto another by building a run table per axis from the requested
 * extents and the bitmap sizes, then passing both to the Mono1 routine or the general one. A plain
 * copy is a stretch with equal extents.
 */
#include "raster/Blit.h"

#include <optional>

#include "raster/MonoStretch.h"
#include "raster/PixelStretch.h"
#include "raster/StretchRunTable.h"

namespace raster {

void BitBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int srcX, int srcY,
            RasterOp op) {
    // StretchBlt would take negative extents as mirroring, so they stop here.
    if (w <= 0 || h <= 0) {
        return;
    }
    StretchBlt(dst, x, y, w, h, src, srcX, srcY, w, h, op);
}

void StretchBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int srcX, int srcY,
                int srcW, int srcH, RasterOp op) {
    const StretchRunTable xs = StretchRunTable::Make(x, w, dst.Width(), srcX, srcW, src.Width());
    const StretchRunTable ys = StretchRunTable::Make(y, h, dst.Height(), srcY, srcH, src.Height());
    if (xs.Empty() || ys.Empty()) {
        return;
    }
    // Copying a bitmap onto itself reads from a snapshot, so no pixel is read after it was
    // overwritten.
    std::optional<Bitmap> snapshot;
    // Made after the empty test, so drawing nothing costs no copy.
    if (&dst == &src) {
        snapshot.emplace(src);
    }
    const Bitmap& from = snapshot ? *snapshot : src;
    if (dst.Format() == PixelFormat::Mono1 && from.Format() == PixelFormat::Mono1) {
        MonoStretch(dst, from, xs, ys, op);
    } else {
        PixelStretch(dst, from, xs, ys, op);
    }
}

}  // namespace raster
