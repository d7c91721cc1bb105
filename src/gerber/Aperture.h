#pragma once

#include <vector>

#include "gerber/Shape.h"

namespace gerber {

// An aperture as flashed at the origin: its parts in order. Strokes need to know whether it is a
// plain circle or rectangle, the only shapes a pen may have.
struct Aperture {
    enum class Kind { Circle, Rectangle, Other };
    Kind Kind = Kind::Other;
    // A circle's diameter, a rectangle's width and height.
    Nm Width = 0;
    Nm Height = 0;
    // The narrowest feature width, for the warning on what may not survive printing.
    Nm Narrowest = 0;
    ShapeParts Parts;
    // A block aperture (AB): whole objects with their own polarities instead of parts.
    bool IsBlock = false;
    std::vector<ImageObject> Block;
};

// A closed contour through the points, in order.
Path PolygonPath(const std::vector<std::pair<double, double>>& points);
// A full circle about the centre, counterclockwise unless told otherwise.
Path CirclePath(double cx, double cy, double radius, bool counterclockwise = true);
ShapePart FillPart(Contours contours, bool erase = false);
// The rectangle of the given size centred on (cx, cy).
ShapePart RectanglePart(double cx, double cy, double width, double height, bool erase = false);

// The standard apertures C, R, O and P from the values of their AD statement in the file's
// unit. Throws SyntaxError for a wrong count of values, negative sizes and sizes beyond 1 m.
Aperture StandardAperture(char templateName, const std::vector<double>& values, double nmPerUnit);

}  // namespace gerber
