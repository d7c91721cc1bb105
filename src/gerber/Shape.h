#pragma once

#include <utility>

#include "gerber/Geometry.h"
#include "gerber/InlineVector.h"

namespace gerber {

// One piece of a path: a straight line or a circular arc to To. An arc runs about Centre from
// the path's previous point; when that point equals To it is a full circle.
struct PathSegment {
    Point To;
    bool Arc = false;
    bool Counterclockwise = false;
    Point Centre;
};

// Most paths are one segment or none (a dot), most parts one path and most objects one part: each
// holds one in itself and only more on the heap.
using PathSegments = InlineVector<PathSegment, 1>;

struct Path {
    Point Start;
    PathSegments Segments;
};

using Contours = InlineVector<Path, 1>;

enum class ShapeKind {
    Stroke,  // the sweep of a round pen of diameter Width along Paths[0]; no segments: a dot
    Fill,    // the area the closed contours Paths enclose, by the nonzero winding rule
};

// The erase flag removes the part from the parts of the same object before it, and nothing else.
struct ShapePart {
    ShapeKind Kind = ShapeKind::Fill;
    bool Erase = false;
    Nm Width = 0;
    Contours Paths;
};

using ShapeParts = InlineVector<ShapePart, 1>;

enum class ObjectPolarity { Dark, Clear };

// One image object of a layer: its parts composed in order, then added to the image (dark) or
// removed from it (clear).
struct ImageObject {
    // Constructors by hand, so that an object made in its place in a layer is not zeroed first.
    ImageObject() noexcept {}
    ImageObject(ObjectPolarity polarity, ShapeParts parts)
        : Polarity(polarity), Parts(std::move(parts)) {}

    ObjectPolarity Polarity = ObjectPolarity::Dark;
    ShapeParts Parts;
};

ShapePart DotPart(Point centre, Nm diameter);
ShapePart LinePart(Point from, Point to, Nm width);

}  // namespace gerber
