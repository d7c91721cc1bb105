/*
 * Builds the filled shapes of one aperture macro primitive from its evaluated values.
 * MacroPrimitiveParts looks up the rule for the code, checks the count of values, has the shape
 * built unrotated and then turns it about the macro's origin. The check must come before the
 * building, because the builders index the values directly. MacroValueIsLength describes the same
 * value positions for the unit conversion, so a change to a primitive's layout has to be made in
 * both places.
 */
#include "gerber/MacroPrimitives.h"

#include <cmath>
#include <numbers>
#include <string>

#include "gerber/Affine.h"
#include "gerber/Aperture.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

using Points = std::vector<std::pair<double, double>>;

// Only too few values are an error; extra ones pass.
void NeedValues(int code, const std::vector<double>& values, std::size_t least) {
    if (values.size() < least) {
        throw SyntaxError("Makro-Grundform " + std::to_string(code) + ": " + std::to_string(least) +
                          " Werte erwartet");
    }
}

// Checks the exposure and turns it round: 0 gives true, meaning the part removes material, and 1
// gives false.
bool Erases(double exposure) {
    if (exposure != 0 && exposure != 1) {
        throw SyntaxError("Belichtung 0 oder 1 erwartet");
    }
    return exposure == 0;
}

double Optional(const std::vector<double>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0;
}

ShapeParts VectorLine(const std::vector<double>& v) {
    const double dx = v[4] - v[2];
    const double dy = v[5] - v[3];
    const double length = std::hypot(dx, dy);
    // A line without length has no direction, and the division by length below would fail.
    if (length == 0 || v[1] == 0) {
        return {};
    }
    // The unit normal of the line times half its width. From (0,0) to (10,0) with width 4 it is
    // (0,2), so the corners are (0,2), (0,-2), (10,-2) and (10,2).
    const double nx = -dy / length * v[1] / 2;
    const double ny = dx / length * v[1] / 2;
    return {FillPart({PolygonPath({{v[2] + nx, v[3] + ny},
                                   {v[2] - nx, v[3] - ny},
                                   {v[4] - nx, v[5] - ny},
                                   {v[4] + nx, v[5] + ny}})},
                     Erases(v[0]))};
}

ShapeParts Outline(const std::vector<double>& v) {
    const double count = v[1];
    // The range is checked before the cast to an integer, and a NaN is refused because it differs
    // from its own floor.
    if (count != std::floor(count) || count < 1 || count > 1e6) {
        throw SyntaxError("Makro-Grundform 4: Zahl der Ecken erwartet");
    }
    const std::size_t n = static_cast<std::size_t>(count);
    // After the exposure and the count come n + 1 points, the last one closing the outline: 3
    // corners need 2 + 2 * 4 = 10 values. The loop below reads only the first n.
    NeedValues(4, v, 2 + 2 * (n + 1));
    Points points;
    for (std::size_t i = 0; i < n; ++i) {
        points.emplace_back(v[2 + 2 * i], v[3 + 2 * i]);
    }
    return {FillPart({PolygonPath(points)}, Erases(v[0]))};
}

ShapeParts Polygon(const std::vector<double>& v) {
    // Written as a negated range so that a NaN is refused as well.
    if (!(v[1] >= 3 && v[1] <= 12) || v[1] != std::floor(v[1])) {
        throw SyntaxError("Makro-Grundform 5: 3 bis 12 Ecken erwartet");
    }
    const int vertices = static_cast<int>(v[1]);
    Points points;
    for (int i = 0; i < vertices; ++i) {
        // The first corner lies to the right of the centre at angle 0. With 4 corners and diameter
        // 10 about the origin they are (5,0), (0,5), (-5,0) and (0,-5).
        const double angle = 2 * std::numbers::pi * i / vertices;
        points.emplace_back(v[2] + v[4] / 2 * std::cos(angle), v[3] + v[4] / 2 * std::sin(angle));
    }
    return {FillPart({PolygonPath(points)}, Erases(v[0]))};
}

// Draws rings from the outside inwards, taking the ring thickness and then the gap off both sides
// of the diameter. With diameter 10, thickness 1 and gap 1 the rings span 10 to 8 and 6 to 4, and
// the last is a full disc of 2, as its inner diameter is 0. The cap on the ring count ends the
// loop even when thickness and gap are 0 and the diameter never shrinks.
ShapeParts Moire(const std::vector<double>& v) {
    ShapeParts parts;
    const double rings = std::min(v[5], 10000.0);
    double outer = v[2];
    for (int ring = 0; ring < rings && outer > 0; ++ring) {
        const double inner = outer - 2 * v[3];
        Contours contours{CirclePath(v[0], v[1], outer / 2)};
        if (inner > 0) {
            contours.push_back(CirclePath(v[0], v[1], inner / 2, false));
        }
        parts.push_back(FillPart(std::move(contours)));
        outer = inner - 2 * v[4];
    }
    // The cross hair is one bar drawn twice with its length and thickness swapped; either one at 0
    // leaves it out.
    if (v[6] > 0 && v[7] > 0) {
        parts.push_back(RectanglePart(v[0], v[1], v[7], v[6]));
        parts.push_back(RectanglePart(v[0], v[1], v[6], v[7]));
    }
    return parts;
}

// One quarter of a thermal: the ring between the diameters, outside the two gap bars.
Path ThermalQuarter(double outer, double inner, double gap, int quarter) {
    const double g = gap / 2;
    const double ro = outer / 2;
    const double ri = inner / 2;
    // Where the edge of the gap bar, at height g, meets the outer circle. Outer diameter 10 and
    // gap 6 give g = 3 and outerX = 4, so the arc runs from (4,3) to (3,4). The caller makes sure
    // that gap is less than outer, which keeps the root's argument positive.
    const double outerX = std::sqrt(ro * ro - g * g);
    Path path;
    path.Start = {static_cast<Nm>(std::llround(outerX)), static_cast<Nm>(std::llround(g))};
    path.Segments.push_back(
        {{static_cast<Nm>(std::llround(g)), static_cast<Nm>(std::llround(outerX))},
         true,
         true,
         {0, 0}});
    // The gap bars meet at the corner (g,g), which is g times the root of 2 from the centre. An
    // inner circle reaching beyond it cuts the corner off with an arc; a smaller one leaves the
    // corner itself as the inner end. For g = 3 the limit is about 4.24.
    if (ri > g * std::numbers::sqrt2) {
        const double innerX = std::sqrt(ri * ri - g * g);
        path.Segments.push_back(
            {{static_cast<Nm>(std::llround(g)), static_cast<Nm>(std::llround(innerX))},
             false,
             false,
             {}});
        path.Segments.push_back(
            {{static_cast<Nm>(std::llround(innerX)), static_cast<Nm>(std::llround(g))},
             true,
             false,
             {0, 0}});
    } else {
        path.Segments.push_back(
            {{static_cast<Nm>(std::llround(g)), static_cast<Nm>(std::llround(g))},
             false,
             false,
             {}});
    }
    path.Segments.push_back({path.Start, false, false, {}});
    ShapeParts parts{FillPart({path})};
    // Only the first quarter is computed; the others are turned copies, which works because the
    // path is still centred on the origin.
    TransformParts(parts, Affine::Rotation(90.0 * quarter));
    return parts[0].Paths[0];
}

ShapeParts Thermal(const std::vector<double>& v) {
    const double outer = v[2];
    const double inner = v[3];
    const double gap = v[4];
    if (!(outer > inner) || inner < 0 || gap < 0) {
        throw SyntaxError(
            "Makro-Grundform 7: Außendurchmesser größer als Innendurchmesser erwartet");
    }
    // Bars as wide as the outer circle leave nothing of the ring.
    if (gap >= outer) {
        return {};
    }
    ShapeParts parts;
    for (int quarter = 0; quarter < 4; ++quarter) {
        parts.push_back(FillPart({ThermalQuarter(outer, inner, gap, quarter)}));
    }
    // Must follow the building of the quarters, as they are rotated about the origin and not about
    // the thermal's centre.
    ShiftParts(parts, static_cast<Nm>(std::llround(v[0])), static_cast<Nm>(std::llround(v[1])));
    return parts;
}

struct PrimitiveRule {
    std::size_t Values;    // the least count of values
    std::size_t Rotation;  // the index of the rotation, or of nothing when beyond the values
};

// Gives the least count of values and the place of the rotation. Where both numbers are equal, the
// rotation is the first value beyond the required ones and so may be missing.
PrimitiveRule RuleOf(int code, const std::vector<double>& values) {
    switch (code) {
        case 1:
            return {4, 4};
        // The rotation comes last and may be left out, as older files do.
        case 2:
        case 20:
            return {6, 6};
        case 21:
        case 22:
            return {5, 5};
        case 4: {
            // The rotation of an outline follows its points, so its index depends on the corner
            // count: 3 corners put it at 2 + 2 * 4 = 10. An unusable count is taken as 0 here, and
            // Outline reports it later.
            const std::size_t n = values.size() > 1 && values[1] >= 1 && values[1] <= 1e6
                                      ? static_cast<std::size_t>(values[1])
                                      : 0;
            return {2, 2 + 2 * (n + 1)};
        }
        case 5:
            return {5, 5};
        case 6:
            return {8, 8};
        case 7:
            return {5, 5};
        default:
            throw SyntaxError("Makro-Grundform " + std::to_string(code) +
                              " wird nicht unterstützt");
    }
}

// Expects a code that RuleOf accepts and a count already checked against its rule; the default
// branch can therefore only mean code 7.
ShapeParts Unrotated(int code, const std::vector<double>& v) {
    switch (code) {
        case 1:
            if (v[1] < 0) {
                throw SyntaxError("Makro-Grundform 1: Durchmesser darf nicht negativ sein");
            }
            if (v[1] == 0) {
                return {};
            }
            // Erase has to be set before the part goes into the list, as the elements of an
            // initializer list are const.
            return {[&] {
                ShapePart dot = DotPart(
                    {static_cast<Nm>(std::llround(v[2])), static_cast<Nm>(std::llround(v[3]))},
                    static_cast<Nm>(std::llround(v[1])));
                dot.Erase = Erases(v[0]);
                return dot;
            }()};
        case 2:
        case 20:
            return VectorLine(v);
        case 21:
            return {RectanglePart(v[3], v[4], v[1], v[2], Erases(v[0]))};
        case 22:
            // Here the position is the lower left corner, so half the size is added to get the
            // centre: corner (0,0) with size 4 by 2 has its centre at (2,1).
            return {RectanglePart(v[3] + v[1] / 2, v[4] + v[2] / 2, v[1], v[2], Erases(v[0]))};
        case 4:
            return Outline(v);
        case 5:
            return Polygon(v);
        case 6:
            return Moire(v);
        default:
            return Thermal(v);
    }
}

}  // namespace

bool MacroValueIsLength(int code, std::size_t index, const std::vector<double>& raw) {
    switch (code) {
        case 1:
            return index >= 1 && index <= 3;
        case 2:
        case 20:
            return index >= 1 && index <= 5;
        case 21:
        case 22:
            return index >= 1 && index <= 4;
        case 4:
            // The points lie between the corner count and the rotation. The count is not a length,
            // so the unconverted values serve to find the end.
            return index >= 2 && index < RuleOf(4, raw).Rotation;
        case 5:
            return index >= 2 && index <= 4;
        case 6:
            // Left out are index 5, the number of rings, and index 8, the rotation.
            return index <= 4 || index == 6 || index == 7;
        case 7:
            return index <= 4;
        default:
            return false;
    }
}

ShapeParts MacroPrimitiveParts(int code, const std::vector<double>& values) {
    // Must come before RuleOf, which throws for code 0.
    if (code == 0) {
        return {};
    }
    const PrimitiveRule rule = RuleOf(code, values);
    NeedValues(code, values, rule.Values);
    ShapeParts parts = Unrotated(code, values);
    const double rotation = Optional(values, rule.Rotation);
    if (rotation != 0) {
        TransformParts(parts, Affine::Rotation(rotation));
    }
    return parts;
}

}  // namespace gerber
