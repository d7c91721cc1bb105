/*
 * Builds round-pen stroke parts: a dot is a path without segments, and a line is that dot with one
 * straight segment added.
 */
#include "gerber/Shape.h"

namespace gerber {

ShapePart DotPart(Point centre, Nm diameter) {
    ShapePart part;
    part.Kind = ShapeKind::Stroke;
    part.Width = diameter;
    part.Paths.push_back(Path{centre, {}});
    return part;
}

ShapePart LinePart(Point from, Point to, Nm width) {
    ShapePart part = DotPart(from, width);
    part.Paths[0].Segments.push_back(PathSegment{to, false, false, {}});
    return part;
}

}  // namespace gerber
