#pragma once

#include <vector>

#include "gerber/Shape.h"

namespace gerber {

// A map of the plane that keeps circles circles: rotation, mirroring and one scale for both
// axes, then a shift. x' = A x + B y + Dx, y' = C x + D y + Dy.
struct Affine {
    double A = 1, B = 0, C = 0, D = 1;
    double Dx = 0, Dy = 0;

    static Affine Rotation(double degrees);
    static Affine Scale(double factor);
    static Affine Mirror(bool mirrorX, bool mirrorY);
    static Affine Shift(double dx, double dy);

    // this after first.
    Affine After(const Affine& first) const;
    bool Identity() const { return A == 1 && B == 0 && C == 0 && D == 1 && Dx == 0 && Dy == 0; }

    Point Apply(Point p) const;
    // The factor lengths grow by.
    double LengthScale() const;
    bool Mirrors() const { return A * D - B * C < 0; }
};

// Maps every point of the parts; arcs turn the other way under a mirror, and pen widths grow with
// the scale.
void TransformParts(ShapeParts& parts, const Affine& map);

// Moves every point of the parts by whole nanometres, exactly.
void ShiftParts(ShapeParts& parts, Nm dx, Nm dy);

}  // namespace gerber
