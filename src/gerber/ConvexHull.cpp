/*
 * Sorts the points from left to right, then builds the lower edge going right and the upper edge
 * coming back, both on one stack of corners.
 */
#include "gerber/ConvexHull.h"

#include <algorithm>

namespace gerber {

std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    const auto cross = [](Point o, Point a, Point b) {
        return static_cast<double>(a.X - o.X) * static_cast<double>(b.Y - o.Y) -
               static_cast<double>(a.Y - o.Y) * static_cast<double>(b.X - o.X);
    };
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A middle point on a straight edge is dropped too: of (0,0), (1,0), (2,0) only the ends
        // stay.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on the first point again, so that repeat is taken off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace gerber
