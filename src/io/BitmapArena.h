#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "raster/Bitmap.h"

namespace io {

// Pixel memory for the bitmaps of one layout as it opens, cut from a few large blocks that the
// system may back with 2 MB pages. A fresh 4 KB page costs a fault on its first touch, and on a
// virtual machine a fault costs as much as inflating several pages; a 42 MB layout in 2 MB pages
// takes about twenty faults instead of ten thousand. A block lives as long as any bitmap in it.
class BitmapArena final {
public:
    // Memory for bytes of pixels. expected is how many more bytes of bitmaps may follow this
    // one, all told (the rest of the body); it sizes a new block, up to a bound, so that a body
    // that claims more than it holds reserves little. Throws Error("Out of memory") when the
    // system gives none.
    raster::Bitmap::PixelMemory Allocate(std::size_t bytes, std::uint64_t expected);

private:
    class Block;

    std::shared_ptr<Block> block_;
    std::size_t used_ = 0;
};

}  // namespace io
