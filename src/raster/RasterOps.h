#pragma once

#include <cstdint>

#include "raster/Blit.h"
#include "raster/Color.h"

namespace raster {

// Combines a source value with a target value as the raster operation says. Works on colours
// and, since a set Mono1 bit is white (all colour bits set), on whole words of Mono1 pixels.
template <typename T>
constexpr T ApplyRasterOp(RasterOp op, T dst, T src) {
    switch (op) {
        case RasterOp::SrcCopy:
            return src;
        case RasterOp::SrcInvert:
            return static_cast<T>(dst ^ src);
        case RasterOp::SrcAnd:
            return static_cast<T>(dst & src);
        case RasterOp::SrcPaint:
            return static_cast<T>(dst | src);
    }
    return src;
}

}  // namespace raster
