#include "raster/InkDisk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace raster {

InkDisk::InkDisk(double radiusX, double radiusY, int limitWidth, int limitHeight)
    : radiusX_(radiusX), radiusY_(radiusY) {
    const int maxDx = std::max(limitWidth, 1);
    const int maxDy = std::max(limitHeight, 1);
    for (int dy = 0; dy <= maxDy && Covers(0, dy); ++dy) {
        // Start near the answer and settle it by the rule itself, so rounding in the square
        // root never makes the rows disagree with Covers.
        const double ratio = static_cast<double>(dy) / radiusY_;
        const double estimate = radiusX_ * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
        int dx = static_cast<int>(std::min(estimate, static_cast<double>(maxDx)));
        while (dx > 0 && !Covers(dx, dy)) {
            --dx;
        }
        while (dx < maxDx && Covers(dx + 1, dy)) {
            ++dx;
        }
        halfWidths_.push_back(dx);
    }
    if (halfWidths_.empty()) {
        halfWidths_.push_back(0);
    }
}

bool InkDisk::Covers(int dx, int dy) const {
    if (dx == 0 && dy == 0) {
        return true;
    }
    const double x = static_cast<double>(dx) / radiusX_;
    const double y = static_cast<double>(dy) / radiusY_;
    return x * x + y * y <= 1.0;
}

int InkDisk::HalfWidth(int dy) const {
    return halfWidths_[static_cast<std::size_t>(std::abs(dy))];
}

}  // namespace raster
