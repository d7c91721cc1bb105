#pragma once

#include <vector>

namespace raster {

// The pixels within a distance of a pixel's centre, as whole-pixel offsets: an ellipse of radius
// radiusX pixels across and radiusY down (a circle when the resolutions agree). Offsets beyond a
// bitmap of limitWidth x limitHeight pixels reach nothing in it and are left out, so an absurd
// radius costs no more than one the size of the bitmap.
class InkDisk final {
public:
    InkDisk(double radiusX, double radiusY, int limitWidth, int limitHeight);

    // Whether the offset (dx, dy) lies within the radius: the one rule both the fast path and
    // the plain reference go by.
    bool Covers(int dx, int dy) const;

    // The largest row offset the disk holds (0 for a single pixel or less).
    int Reach() const { return static_cast<int>(halfWidths_.size()) - 1; }
    // The largest dx with Covers(dx, dy), for |dy| <= Reach(); capped at the bitmap's width.
    int HalfWidth(int dy) const;
    // Whether the disk holds no pixel but the centre, so nothing changes.
    bool IsSinglePixel() const { return Reach() == 0 && halfWidths_[0] == 0; }

private:
    double radiusX_;
    double radiusY_;
    std::vector<int> halfWidths_;  // by |dy|
};

}  // namespace raster
