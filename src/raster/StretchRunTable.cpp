#include "raster/StretchRunTable.h"

#include <algorithm>

namespace raster {

namespace {

struct Span {
    std::int64_t begin;
    std::int64_t end;
};

// The coordinates an extent covers: forward from the origin, or backward ending just before it.
Span Covered(std::int64_t origin, std::int64_t extent) {
    return extent > 0 ? Span{origin, origin + extent} : Span{origin + extent, origin};
}

}  // namespace

StretchRunTable StretchRunTable::Make(int dstOrigin, int dstExtent, int dstSize, int srcOrigin,
                                      int srcExtent, int srcSize) {
    StretchRunTable axis;
    if (dstExtent == 0 || srcExtent == 0 || dstSize <= 0 || srcSize <= 0) {
        return axis;
    }
    const std::int64_t d = dstExtent > 0 ? std::int64_t{dstExtent} : -std::int64_t{dstExtent};
    const std::int64_t s = srcExtent > 0 ? std::int64_t{srcExtent} : -std::int64_t{srcExtent};
    const Span dst = Covered(dstOrigin, dstExtent);
    const std::int64_t tBegin = std::max<std::int64_t>(dst.begin, 0);
    const std::int64_t tEnd = std::min<std::int64_t>(dst.end, dstSize);
    axis.mirrored_ = (dstExtent < 0) != (srcExtent < 0);
    bool started = false;
    for (std::int64_t t = tBegin; t < tEnd; ++t) {
        const std::int64_t i = dstExtent > 0 ? t - dstOrigin : std::int64_t{dstOrigin} - 1 - t;
        const std::int64_t j0 = i * s / d;
        const std::int64_t j1 = std::max(j0 + 1, (i + 1) * s / d);
        // Source index j lies at origin + j going forward, or at origin - 1 - j going backward.
        std::int64_t lo = srcExtent > 0 ? srcOrigin + j0 : std::int64_t{srcOrigin} - j1;
        std::int64_t hi = srcExtent > 0 ? srcOrigin + j1 : std::int64_t{srcOrigin} - j0;
        lo = std::max<std::int64_t>(lo, 0);
        hi = std::min<std::int64_t>(hi, srcSize);
        if (lo >= hi) {
            // Runs move monotonically through the source, so once the visible part has
            // started, an empty run means it has ended.
            if (started) {
                break;
            }
            continue;
        }
        if (!started) {
            axis.first_ = static_cast<int>(t);
            started = true;
        }
        axis.lo_.push_back(static_cast<int>(lo));
        axis.len_.push_back(static_cast<int>(hi - lo));
        axis.singleRuns_ = axis.singleRuns_ && hi - lo == 1;
    }
    return axis;
}

int StretchRunTable::SrcBegin() const {
    return mirrored_ ? lo_.back() : lo_.front();
}

int StretchRunTable::SrcEnd() const {
    return mirrored_ ? lo_.front() + len_.front() : lo_.back() + len_.back();
}

}  // namespace raster
