/*
 * Converts a path's arc from centre and end points into angles, and derives its bounding box from
 * them. SweepOf measures both ends from the stored centre and keeps the two radii apart, since
 * they need not be equal. AddArcBounds then adds the ends and the extremes in between.
 */
#include "gerber/ArcGeometry.h"

#include <cmath>
#include <numbers>

namespace gerber {

ArcSweep SweepOf(Point from, const PathSegment& arc) {
    constexpr double kTurn = 2 * std::numbers::pi;
    ArcSweep sweep{};
    sweep.CentreX = static_cast<double>(arc.Centre.X);
    sweep.CentreY = static_cast<double>(arc.Centre.Y);
    const double fx = static_cast<double>(from.X) - sweep.CentreX;
    const double fy = static_cast<double>(from.Y) - sweep.CentreY;
    const double tx = static_cast<double>(arc.To.X) - sweep.CentreX;
    const double ty = static_cast<double>(arc.To.Y) - sweep.CentreY;
    sweep.StartRadius = std::hypot(fx, fy);
    sweep.EndRadius = std::hypot(tx, ty);
    sweep.StartAngle = std::atan2(fy, fx);
    if (from == arc.To) {
        sweep.Sweep = arc.Counterclockwise ? kTurn : -kTurn;
        return sweep;
    }
    double turn = std::atan2(ty, tx) - sweep.StartAngle;
    if (arc.Counterclockwise) {
        // The raw difference can have the wrong sign for the sense of turning. From 90° to 0° it
        // is -90°, which becomes 270° counterclockwise and stays -90° clockwise.
        while (turn <= 0)
            turn += kTurn;
    } else {
        while (turn >= 0)
            turn -= kTurn;
    }
    sweep.Sweep = turn;
    return sweep;
}

void AddArcBounds(Box& box, Point from, const PathSegment& arc, double grow) {
    const ArcSweep sweep = SweepOf(from, arc);
    // The larger radius is used for the bulges, so that unequal radii do not make the box too
    // small.
    const double radius = std::max(sweep.StartRadius, sweep.EndRadius);
    const auto add = [&](double x, double y) {
        box.Add(x - grow, y - grow);
        box.Add(x + grow, y + grow);
    };
    add(static_cast<double>(from.X), static_cast<double>(from.Y));
    add(static_cast<double>(arc.To.X), static_cast<double>(arc.To.Y));
    // The bulges: every quarter-turn direction the arc passes through.
    const double low = std::min(sweep.StartAngle, sweep.StartAngle + sweep.Sweep);
    const double high = std::max(sweep.StartAngle, sweep.StartAngle + sweep.Sweep);
    const double quarter = std::numbers::pi / 2;
    // For an arc from 45° to 200°, k starts at ceil(0.5) = 1 and takes in 90° and 180°; 270° lies
    // beyond the end.
    for (double k = std::ceil(low / quarter); k * quarter <= high; k += 1) {
        add(sweep.CentreX + radius * std::cos(k * quarter),
            sweep.CentreY + radius * std::sin(k * quarter));
    }
}

}  // namespace gerber
