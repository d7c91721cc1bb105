/*
 * Builds plane maps as two-by-three matrices and runs nanometre shapes through them. After
 * multiplies maps together, and TransformParts applies a map to points, pen widths and arc
 * directions by way of Apply, LengthScale and Mirrors. Apply rounds to whole nanometres, so maps
 * combined first and applied once round only once. ShiftParts needs no matrix and adds integers.
 */
#include "gerber/Affine.h"

#include <cmath>
#include <numbers>

#include "gerber/SyntaxError.h"

namespace gerber {

Affine Affine::Rotation(double degrees) {
    if (!std::isfinite(degrees)) {
        throw SyntaxError("Drehwinkel erwartet");
    }
    // Quarter turns are exact, so a rotated rectangle keeps its corners on the nanometre grid.
    degrees = std::fmod(degrees, 360.0);
    const double turns = degrees / 90.0;
    if (turns == std::round(turns)) {
        static constexpr double kSin[] = {0, 1, 0, -1};
        // % keeps the sign of a negative operand, so 4 is added before the second %: -90 degrees
        // gives turns -1, quarter 3, s = -1 and c = kSin[0] = 0.
        const int quarter = static_cast<int>(((static_cast<long long>(turns) % 4) + 4) % 4);
        const double s = kSin[quarter];
        const double c = kSin[(quarter + 1) % 4];
        return {c, -s, s, c, 0, 0};
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {c, -s, s, c, 0, 0};
}

Affine Affine::Scale(double factor) {
    return {factor, 0, 0, factor, 0, 0};
}

// Mirroring both axes amounts to a half turn: the determinant is +1, so Mirrors() is false and
// arcs keep their direction.
Affine Affine::Mirror(bool mirrorX, bool mirrorY) {
    return {mirrorX ? -1.0 : 1.0, 0, 0, mirrorY ? -1.0 : 1.0, 0, 0};
}

Affine Affine::Shift(double dx, double dy) {
    return {1, 0, 0, 1, dx, dy};
}

// The order matters: Shift(10, 0).After(Rotation(90)) takes (1, 0) to (0, 1) and then to (10, 1).
Affine Affine::After(const Affine& first) const {
    return {A * first.A + B * first.C,        A * first.B + B * first.D,
            C * first.A + D * first.C,        C * first.B + D * first.D,
            A * first.Dx + B * first.Dy + Dx, C * first.Dx + D * first.Dy + Dy};
}

Point Affine::Apply(Point p) const {
    const double x = static_cast<double>(p.X);
    const double y = static_cast<double>(p.Y);
    const double mappedX = A * x + B * y + Dx;
    const double mappedY = C * x + D * y + Dy;
    // Scaled blocks within scaled blocks can carry a shape far away; a kilometre is the end.
    constexpr double kFarthest = 1000.0 * static_cast<double>(kMaxCoordinate);
    // The negated test also catches NaN, and it must precede llround, whose result is unspecified
    // for values that do not fit.
    if (!(std::fabs(mappedX) <= kFarthest && std::fabs(mappedY) <= kFarthest)) {
        throw SyntaxError("Koordinate außerhalb von ±1 m");
    }
    return {static_cast<Nm>(std::llround(mappedX)), static_cast<Nm>(std::llround(mappedY))};
}

double Affine::LengthScale() const {
    // The determinant is the factor areas grow by, so its root is the one for lengths: Scale(2)
    // gives 4, then 2.
    return std::sqrt(std::fabs(A * D - B * C));
}

void TransformParts(ShapeParts& parts, const Affine& map) {
    const double scale = map.LengthScale();
    const bool mirrors = map.Mirrors();
    for (ShapePart& part : parts) {
        part.Width = static_cast<Nm>(std::llround(static_cast<double>(part.Width) * scale));
        for (Path& path : part.Paths) {
            path.Start = map.Apply(path.Start);
            for (PathSegment& segment : path.Segments) {
                segment.To = map.Apply(segment.To);
                segment.Centre = map.Apply(segment.Centre);
                segment.Counterclockwise = segment.Counterclockwise != mirrors;
            }
        }
    }
}

void ShiftParts(ShapeParts& parts, Nm dx, Nm dy) {
    const auto shift = [&](Point& p) {
        p.X += dx;
        p.Y += dy;
    };
    for (ShapePart& part : parts) {
        for (Path& path : part.Paths) {
            shift(path.Start);
            for (PathSegment& segment : path.Segments) {
                shift(segment.To);
                shift(segment.Centre);
            }
        }
    }
}

}  // namespace gerber
