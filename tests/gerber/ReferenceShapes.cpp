/*
 * Builds ideal shapes as closures that give a signed distance for a point. The basic shapes
 * capture their dimensions by value, and the combining functions capture other closures, so shapes
 * nest freely and outlive the arguments they were made from. A query runs down through the nested
 * closures to the basic shapes, and the distances are joined on the way back by minimum and
 * maximum.
 */
#include "ReferenceShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gerber_test {

namespace {

// Projects the point onto the segment and clamps to its ends: from (13, 4) to the segment (0,
// 0)-(10, 0), t is 1.3, clamped to 1, and the distance 5. A segment of no length counts as the
// point a.
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

}  // namespace

Sdf Disk(double cx, double cy, double diameter) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - diameter / 2; };
}

Sdf Capsule(double ax, double ay, double bx, double by, double width) {
    return [=](double x, double y) { return SegmentDistance(x, y, ax, ay, bx, by) - width / 2; };
}

Sdf Rectangle(double cx, double cy, double width, double height) {
    return ConvexPolygon({{cx - width / 2, cy - height / 2},
                          {cx + width / 2, cy - height / 2},
                          {cx + width / 2, cy + height / 2},
                          {cx - width / 2, cy + height / 2}});
}

Sdf ConvexPolygon(std::vector<std::pair<double, double>> corners) {
    return [corners](double x, double y) {
        // Inside: the largest of the (negative) distances to the sides' lines. Outside: the
        // distance to the nearest side.
        double inside = -1e300;
        double outside = 1e300;
        bool out = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [ax, ay] = corners[i];
            const auto [bx, by] = corners[(i + 1) % corners.size()];
            const double length = std::hypot(bx - ax, by - ay);
            // Positive to the left of the side, which is inside for counterclockwise corners;
            // clockwise ones would make inner points count as outside.
            const double side = ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length;
            inside = std::max(inside, -side);
            out = out || side < 0;
            outside = std::min(outside, SegmentDistance(x, y, ax, ay, bx, by));
        }
        return out ? outside : inside;
    };
}

Sdf ArcStroke(double cx, double cy, double radius, double from, double to, double width) {
    const double a0 = from * std::numbers::pi / 180;
    const double a1 = to * std::numbers::pi / 180;
    return [=](double x, double y) {
        double angle = std::atan2(y - cy, x - cx);
        // atan2 gives at most pi, so an arc from 270 to 360 degrees meets a point at -45 only once
        // that is raised to 315.
        while (angle < a0)
            angle += 2 * std::numbers::pi;
        const double centreLine =
            angle <= a1
                ? std::fabs(std::hypot(x - cx, y - cy) - radius)
                : std::min(
                      std::hypot(x - cx - radius * std::cos(a0), y - cy - radius * std::sin(a0)),
                      std::hypot(x - cx - radius * std::cos(a1), y - cy - radius * std::sin(a1)));
        return centreLine - width / 2;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Minus(Sdf a, Sdf b) {
    return [=](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf Rotated(Sdf shape, double degrees) {
    const double c = std::cos(degrees * std::numbers::pi / 180);
    const double s = std::sin(degrees * std::numbers::pi / 180);
    // Turns the point back instead of the shape: at 90 degrees, (0, 1) is looked up at (1, 0).
    return [=](double x, double y) { return shape(c * x + s * y, -s * x + c * y); };
}

Sdf Empty() {
    // Far outside everywhere, so a union with it, or taking it away, leaves the other shape
    // unchanged.
    return [](double, double) { return 1e300; };
}

}  // namespace gerber_test
