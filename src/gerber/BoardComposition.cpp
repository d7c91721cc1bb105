/*
 * Builds new layers by copying and appending, leaving the layers passed in unchanged.
 * ComposeCopper starts from the copper's objects, adds the holes of each drill layer and puts the
 * outline last. This order matters because BandPainter lets later objects paint over earlier ones.
 * OutlineLines reduces the outline's dark objects to strokes of one fixed width.
 */
#include "gerber/BoardComposition.h"

#include <algorithm>

namespace gerber {

namespace {

// Only dark objects count as holes, and their erasing parts are dropped. An object left without
// parts adds nothing.
void AddHoles(Layer& target, const Layer& drill, const HoleOptions& holes) {
    for (const ImageObject& object : drill.Objects) {
        if (object.Polarity != ObjectPolarity::Dark) {
            continue;
        }
        ImageObject hole{ObjectPolarity::Clear, {}};
        for (const ShapePart& part : object.Parts) {
            if (part.Erase) {
                continue;
            }
            ShapePart cleared = part;
            // A dot keeps the hole's centre (and a slot's path) and narrows the pen.
            if (holes.Style == HoleStyle::Dot && cleared.Kind == ShapeKind::Stroke) {
                // The minimum keeps small holes at their size: with a DotSize of 400,000, a width
                // of 1,000,000 becomes 400,000 and one of 300,000 stays.
                cleared.Width = std::min(cleared.Width, holes.DotSize);
            }
            hole.Parts.push_back(std::move(cleared));
        }
        if (!hole.Parts.empty()) {
            target.Objects.push_back(std::move(hole));
        }
    }
}

}  // namespace

Layer OutlineLines(const Layer& outline) {
    Layer lines;
    for (const ImageObject& object : outline.Objects) {
        if (object.Polarity != ObjectPolarity::Dark) {
            continue;
        }
        for (const ShapePart& part : object.Parts) {
            for (const Path& path : part.Paths) {
                // A flash of the outline's aperture has no line to draw.
                if (path.Segments.empty()) {
                    continue;
                }
                ShapePart line;
                // Making each path a stroke draws a filled contour as its border and gives up a
                // line's original width.
                line.Kind = ShapeKind::Stroke;
                line.Width = kOutlineWidth;
                line.Paths.push_back(path);
                lines.Objects.push_back({ObjectPolarity::Dark, {std::move(line)}});
            }
        }
    }
    lines.SmallestWidth = lines.Objects.empty() ? 0 : kOutlineWidth;
    return lines;
}

Layer ComposeCopper(const Layer& copper, const std::vector<const Layer*>& drills,
                    const HoleOptions& holes, const Layer* outline) {
    Layer composed = copper;
    if (holes.Style != HoleStyle::None) {
        for (const Layer* drill : drills) {
            AddHoles(composed, *drill, holes);
        }
    }
    if (outline) {
        Layer lines = OutlineLines(*outline);
        for (ImageObject& object : lines.Objects) {
            // Drawn in the copper's own sense, so that it shows black in a negative image too.
            if (composed.Negative) {
                object.Polarity = ObjectPolarity::Clear;
            }
            // The lines are a local copy, so their objects can be moved out without touching the
            // caller's outline.
            composed.Objects.push_back(std::move(object));
        }
    }
    return composed;
}

}  // namespace gerber
