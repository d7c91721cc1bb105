/*
 * Recovers an arc's centre from unsigned offsets by trying each sign combination. A candidate must
 * pass the limit on its turn, and among those that do, the smallest difference of radii wins.
 */
#include "gerber/ArcCentre.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace gerber {

namespace {

double AngleOf(Point from, Point centre) {
    return std::atan2(static_cast<double>(from.Y - centre.Y),
                      static_cast<double>(from.X - centre.X));
}

double Distance(Point a, Point b) {
    return std::hypot(static_cast<double>(a.X - b.X), static_cast<double>(a.Y - b.Y));
}

}  // namespace

Point SingleQuadrantCentre(Point from, Point to, Point offset, bool counterclockwise) {
    // If no candidate passes, the start point itself is returned.
    Point best = from;
    double bestError = std::numeric_limits<double>::infinity();
    for (const int sx : {1, -1}) {
        for (const int sy : {1, -1}) {
            const Point centre{from.X + sx * std::llabs(offset.X),
                               from.Y + sy * std::llabs(offset.Y)};
            double sweep = AngleOf(to, centre) - AngleOf(from, centre);
            sweep = counterclockwise ? sweep : -sweep;
            // Differences of atan2 angles can be a full turn short: counterclockwise from 170° to
            // -100° gives -270°, corrected to 90°. The small tolerance keeps a rounding error
            // below zero from becoming almost a full turn.
            sweep = sweep < -1e-9 ? sweep + 2 * std::numbers::pi : sweep;
            const double error = std::fabs(Distance(from, centre) - Distance(to, centre));
            if (sweep <= std::numbers::pi / 2 + 1e-6 && error < bestError) {
                bestError = error;
                best = centre;
            }
        }
    }
    return best;
}

}  // namespace gerber
