#pragma once

#include <vector>

#include "gerber/Geometry.h"

namespace gerber {

// The convex hull of the points, counterclockwise (Andrew's monotone chain); what a straight
// stroke of a convex aperture covers is the hull of the aperture's corners at both ends.
std::vector<Point> ConvexHull(std::vector<Point> points);

}  // namespace gerber
