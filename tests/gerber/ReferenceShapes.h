#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace gerber_test {

// An ideal shape as a signed distance in millimetres: below zero inside, above zero outside.
// The tests compare the rasteriser with these, written from the geometry alone.
using Sdf = std::function<double(double x, double y)>;

Sdf Disk(double cx, double cy, double diameter);
Sdf Capsule(double ax, double ay, double bx, double by, double width);
Sdf Rectangle(double cx, double cy, double width, double height);
// A convex polygon with its corners in counterclockwise order.
Sdf ConvexPolygon(std::vector<std::pair<double, double>> corners);
// The sweep of a round pen along a circular arc about (cx, cy), counterclockwise from angle
// `from` to `to` (degrees).
Sdf ArcStroke(double cx, double cy, double radius, double from, double to, double width);
Sdf Union(Sdf a, Sdf b);
Sdf Minus(Sdf a, Sdf b);
// The shape turned counterclockwise by degrees about the origin.
Sdf Rotated(Sdf shape, double degrees);
Sdf Empty();

}  // namespace gerber_test
