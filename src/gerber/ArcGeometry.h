#pragma once

#include "gerber/Shape.h"

namespace gerber {

// An arc segment from a path's point: where it starts and how far it turns (radians,
// counterclockwise positive; a full turn when it ends where it began).
struct ArcSweep {
    double CentreX, CentreY;
    double StartRadius, EndRadius;
    double StartAngle, Sweep;
};

ArcSweep SweepOf(Point from, const PathSegment& arc);

// The exact bounding box of the arc, its bulges included, widened by grow on every side.
void AddArcBounds(Box& box, Point from, const PathSegment& arc, double grow);

}  // namespace gerber
