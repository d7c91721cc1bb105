#pragma once

// Helpers the benchmarks share to paint deterministic board artwork.
#include <algorithm>
#include <cstdint>

#include "raster/Bitmap.h"

namespace bench {

// A fixed pseudo-random sequence, so every run draws the same artwork.
class Sequence {
public:
    int Next(int low, int high) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_ = 88172645463325252u;
};

inline void FillBox(raster::Bitmap& art, int x, int y, int w, int h, raster::Color color) {
    for (int row = std::max(y, 0); row < std::min(y + h, art.Height()); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, art.Width()); ++column) {
            art.SetPixel(column, row, color);
        }
    }
}

}  // namespace bench
