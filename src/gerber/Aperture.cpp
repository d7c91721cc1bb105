/*
 * Turns an aperture's template letter and values into shape parts around the origin, in
 * nanometres. StandardAperture picks a builder by letter; C, R and O values first pass through
 * Sizes, while P converts its own because they mix lengths with a count and an angle. A builder
 * makes the body and records Narrowest, any hole follows as an erasing dot, and a Narrowest of 0
 * finally empties the parts.
 */
#include "gerber/Aperture.h"

#include <cmath>
#include <numbers>
#include <string>

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

// llround takes halves away from zero, so -2.5 and 2.5 become -3 and 3 and a shape centred on the
// origin stays symmetric.
Point Rounded(double x, double y) {
    return {static_cast<Nm>(std::llround(x)), static_cast<Nm>(std::llround(y))};
}

// The values in nanometres, each checked to be a size.
std::vector<double> Sizes(const std::vector<double>& values, double nmPerUnit, std::size_t least,
                          std::size_t most, char templateName) {
    if (values.size() < least || values.size() > most) {
        throw SyntaxError(std::string("Blende ") + templateName + ": " + std::to_string(least) +
                          " bis " + std::to_string(most) + " Werte erwartet");
    }
    std::vector<double> sizes;
    for (const double value : values) {
        if (value < 0) {
            throw SyntaxError("Blendengröße darf nicht negativ sein");
        }
        sizes.push_back(static_cast<double>(LengthToNm(value, nmPerUnit)));
    }
    return sizes;
}

// The hole diameter is optional: a missing or zero value adds nothing. Callers add the body first,
// so the erasing dot follows it in Parts.
void AddHole(Aperture& aperture, const std::vector<double>& sizes, std::size_t index) {
    if (index < sizes.size() && sizes[index] > 0) {
        aperture.Parts.push_back(DotPart({0, 0}, static_cast<Nm>(sizes[index])));
        aperture.Parts.back().Erase = true;
    }
}

// The shape is one pen stroke along the longer axis, as wide as the shorter side. For 3000 by 1000
// the pen is 1000 and the stroke runs from (-1000, 0) to (1000, 0), which with half a pen at each
// end spans 3000. Equal sides give a stroke of length zero.
Aperture Obround(double width, double height) {
    Aperture aperture;
    const double pen = std::min(width, height);
    const double half = (std::max(width, height) - pen) / 2;
    const Point from = width > height ? Rounded(-half, 0) : Rounded(0, -half);
    const Point to = width > height ? Rounded(half, 0) : Rounded(0, half);
    aperture.Parts.push_back(LinePart(from, to, static_cast<Nm>(pen)));
    aperture.Narrowest = static_cast<Nm>(pen);
    return aperture;
}

Aperture RegularPolygon(const std::vector<double>& values, double diameter) {
    // Written as a negated range so that NaN is refused too, before the cast to int. The caller
    // has already made sure that values[1] exists.
    if (!(values[1] >= 3 && values[1] <= 12) || values[1] != std::floor(values[1])) {
        throw SyntaxError("Blende P: 3 bis 12 Ecken erwartet");
    }
    const int vertices = static_cast<int>(values[1]);
    const double rotation = values.size() > 2 ? values[2] : 0.0;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < vertices; ++i) {
        const double angle = (rotation + 360.0 * i / vertices) * std::numbers::pi / 180.0;
        points.emplace_back(diameter / 2 * std::cos(angle), diameter / 2 * std::sin(angle));
    }
    Aperture aperture;
    aperture.Parts.push_back(FillPart({PolygonPath(points)}));
    // This is the diameter of the inscribed circle, not of the one through the corners: a hexagon
    // of diameter 1000 gives 866, a triangle about 500.
    aperture.Narrowest = static_cast<Nm>(diameter * std::cos(std::numbers::pi / vertices));
    return aperture;
}

Aperture CircleAperture(const std::vector<double>& sizes) {
    Aperture aperture;
    aperture.Kind = Aperture::Kind::Circle;
    aperture.Width = aperture.Height = aperture.Narrowest = static_cast<Nm>(sizes[0]);
    aperture.Parts.push_back(DotPart({0, 0}, aperture.Width));
    AddHole(aperture, sizes, 1);
    return aperture;
}

Aperture RectangleAperture(const std::vector<double>& sizes) {
    Aperture aperture;
    aperture.Kind = Aperture::Kind::Rectangle;
    aperture.Width = static_cast<Nm>(sizes[0]);
    aperture.Height = static_cast<Nm>(sizes[1]);
    aperture.Narrowest = std::min(aperture.Width, aperture.Height);
    aperture.Parts.push_back(RectanglePart(0, 0, sizes[0], sizes[1]));
    AddHole(aperture, sizes, 2);
    return aperture;
}

Aperture PolygonAperture(const std::vector<double>& values, double nmPerUnit) {
    if (values.size() < 2 || values.size() > 4) {
        throw SyntaxError("Blende P: 2 bis 4 Werte erwartet");
    }
    const double diameter = static_cast<double>(LengthToNm(values[0], nmPerUnit));
    if (diameter < 0) {
        throw SyntaxError("Blendengröße darf nicht negativ sein");
    }
    Aperture aperture = RegularPolygon(values, diameter);
    if (values.size() > 3) {
        // Only the fourth value goes through Sizes, so the hole sits at index 0 of that
        // one-element list.
        AddHole(aperture, Sizes({values[3]}, nmPerUnit, 1, 1, 'P'), 0);
    }
    return aperture;
}

}  // namespace

// The index wraps round, so the last segment returns to the start: three points give segments to
// points 1, 2 and 0. The list must not be empty, as front() is read unchecked.
Path PolygonPath(const std::vector<std::pair<double, double>>& points) {
    Path path;
    path.Start = Rounded(points.front().first, points.front().second);
    for (std::size_t i = 1; i <= points.size(); ++i) {
        const auto& [x, y] = points[i % points.size()];
        path.Segments.push_back(PathSegment{Rounded(x, y), false, false, {}});
    }
    return path;
}

Path CirclePath(double cx, double cy, double radius, bool counterclockwise) {
    Path path;
    path.Start = Rounded(cx + radius, cy);
    // A single arc that ends where it starts stands for the full circle, so the end must be the
    // same rounded point as Start.
    path.Segments.push_back(PathSegment{path.Start, true, counterclockwise, Rounded(cx, cy)});
    return path;
}

ShapePart FillPart(Contours contours, bool erase) {
    ShapePart part;
    part.Kind = ShapeKind::Fill;
    part.Erase = erase;
    part.Paths = std::move(contours);
    return part;
}

ShapePart RectanglePart(double cx, double cy, double width, double height, bool erase) {
    const double w = width / 2;
    const double h = height / 2;
    return FillPart(
        {PolygonPath({{cx - w, cy - h}, {cx + w, cy - h}, {cx + w, cy + h}, {cx - w, cy + h}})},
        erase);
}

Aperture StandardAperture(char templateName, const std::vector<double>& values, double nmPerUnit) {
    Aperture aperture;
    switch (templateName) {
        case 'C':
            aperture = CircleAperture(Sizes(values, nmPerUnit, 1, 2, 'C'));
            break;
        case 'R':
            aperture = RectangleAperture(Sizes(values, nmPerUnit, 2, 3, 'R'));
            break;
        case 'O': {
            const std::vector<double> sizes = Sizes(values, nmPerUnit, 2, 3, 'O');
            aperture = Obround(sizes[0], sizes[1]);
            AddHole(aperture, sizes, 2);
            break;
        }
        case 'P':
            aperture = PolygonAperture(values, nmPerUnit);
            break;
        default:
            throw SyntaxError(std::string("Blendenform ") + templateName + " ist unbekannt");
    }
    // A zero-size aperture draws nothing.
    if (aperture.Narrowest == 0) {
        // Any hole goes as well: a circle of size 0 with a hole of 500 ends up without parts. For
        // a rectangle or obround one zero side is enough.
        aperture.Parts.clear();
    }
    return aperture;
}

}  // namespace gerber
