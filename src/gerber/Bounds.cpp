/*
 * Computes the box a part or a whole layer covers. The part version follows each path point by
 * point, because a segment stores only its end and an arc also needs its start. The layer version
 * joins the boxes of the parts that can leave a mark.
 */
#include "gerber/Bounds.h"

#include "gerber/ArcGeometry.h"

namespace gerber {

Box BoundsOf(const ShapePart& part) {
    Box box;
    const double grow = part.Kind == ShapeKind::Stroke ? static_cast<double>(part.Width) / 2 : 0;
    // A stroke without width leaves no mark, so its box stays as constructed. Otherwise the pen
    // reaches half its width to each side.
    if (part.Kind == ShapeKind::Stroke && part.Width <= 0) {
        return box;
    }
    for (const Path& path : part.Paths) {
        Point at = path.Start;
        box.Add(static_cast<double>(at.X) - grow, static_cast<double>(at.Y) - grow);
        box.Add(static_cast<double>(at.X) + grow, static_cast<double>(at.Y) + grow);
        for (const PathSegment& segment : path.Segments) {
            if (segment.Arc) {
                AddArcBounds(box, at, segment, grow);
            } else {
                box.Add(static_cast<double>(segment.To.X) - grow,
                        static_cast<double>(segment.To.Y) - grow);
                box.Add(static_cast<double>(segment.To.X) + grow,
                        static_cast<double>(segment.To.Y) + grow);
            }
            at = segment.To;
        }
    }
    return box;
}

Box BoundsOf(const Layer& layer) {
    Box box;
    for (const ImageObject& object : layer.Objects) {
        // In a negative layer clear objects are the ones painted black, so they must count as
        // well.
        if (object.Polarity == ObjectPolarity::Dark || layer.Negative) {
            for (const ShapePart& part : object.Parts) {
                // An erasing part only takes away from its own object and cannot widen the box.
                if (!part.Erase) {
                    box.Add(BoundsOf(part));
                }
            }
        }
    }
    return box;
}

}  // namespace gerber
