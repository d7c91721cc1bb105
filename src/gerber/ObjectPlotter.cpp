/*
 * Turns strokes, flashes and filled contours into image objects that go to a sink. The plotter
 * carries the graphics state from one operation to the next: polarity, mirroring, rotation, scale
 * and the selected aperture. A change acts on the objects made after it, so the calls must keep
 * the order of the file. Strokes and flashes need a selected aperture, fills do not. Along the way
 * the smallest width drawn is recorded.
 */
#include "gerber/ObjectPlotter.h"

#include <cmath>
#include <string>

#include "gerber/ConvexHull.h"
#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

void ObjectPlotter::Polarity(std::string_view value) {
    if (value != "D" && value != "C") {
        throw SyntaxError("LPD oder LPC erwartet");
    }
    polarity_ = value == "D" ? ObjectPolarity::Dark : ObjectPolarity::Clear;
}

// The text must have at least its two command letters, or substr throws std::out_of_range.
// Whatever is neither LM nor LR is read as a scale, so the caller must pass only load commands.
void ObjectPlotter::LoadTransform(std::string_view text) {
    const std::string_view command = text.substr(0, 2);
    const std::string_view rest = text.substr(2);
    if (command == "LM") {
        if (rest != "N" && rest != "X" && rest != "Y" && rest != "XY") {
            throw SyntaxError("LMN, LMX, LMY oder LMXY erwartet");
        }
        // Both axes are set each time, so LMX after LMY switches the Y mirroring off again.
        mirrorX_ = rest == "X" || rest == "XY";
        mirrorY_ = rest == "Y" || rest == "XY";
    } else if (command == "LR") {
        rotation_ = ParseDecimal(rest, "Drehwinkel");
        if (std::fabs(rotation_) > 1e6) {
            throw SyntaxError("Drehwinkel erwartet");
        }
    } else {
        scale_ = ParseDecimal(rest, "Maßstab");
        if (!(scale_ > 0) || scale_ > 1000) {
            throw SyntaxError("Maßstab über 0 und bis 1000 erwartet");
        }
    }
    // Rebuilt from all three stored settings, so the order of the commands in the file does not
    // matter. The order of this chain does, since mirroring and rotation do not commute.
    load_ = Affine::Scale(scale_)
                .After(Affine::Rotation(rotation_))
                .After(Affine::Mirror(mirrorX_, mirrorY_));
}

void ObjectPlotter::Select(int aperture) {
    // Looked up before the number is stored: if the lookup throws, the earlier selection stays.
    apertures_.Get(aperture);
    aperture_ = aperture;
}

// The number 0 stands for no aperture selected yet.
const Aperture& ObjectPlotter::CurrentAperture() const {
    if (aperture_ == 0) {
        throw SyntaxError("Blende (D10 oder höher) erwartet");
    }
    return apertures_.Get(aperture_);
}

// In smallestWidth_ a 0 means none noted yet, so widths of 0 are ignored; 200 and then 100 leave
// 100.
void ObjectPlotter::NoteWidth(Nm width) {
    if (width > 0 && (smallestWidth_ == 0 || width < smallestWidth_)) {
        smallestWidth_ = width;
    }
}

void ObjectPlotter::Stroke(Point from, Point to, const std::optional<PathSegment>& arc) {
    const Aperture& aperture = CurrentAperture();
    if (aperture.Parts.empty() && !aperture.IsBlock) {
        return;  // a zero-size aperture draws nothing
    }
    if (aperture.Kind == Aperture::Kind::Circle) {
        // Scale alone is enough here, because mirroring or turning a circle does not change it.
        const Nm width =
            static_cast<Nm>(std::llround(static_cast<double>(aperture.Width) * scale_));
        NoteWidth(width);
        ShapePart& part = NewObject().emplace_back(DotPart(from, width));
        // A straight stroke that goes nowhere is a dot.
        if (arc || to != from) {
            part.Paths[0].Segments.push_back(arc ? *arc : PathSegment{to, false, false, {}});
        }
        return;
    }
    if (aperture.Kind != Aperture::Kind::Rectangle || arc) {
        throw SyntaxError("Mit Blende D" + std::to_string(aperture_) +
                          " kann nicht gezogen werden, nur mit runden" +
                          (arc ? "" : " oder rechteckigen") + " Blenden");
    }
    StrokeRectangle(aperture, from, to);
}

void ObjectPlotter::StrokeRectangle(const Aperture& aperture, Point from, Point to) {
    // A rectangle swept along a line covers the hull of its corners at both ends.
    ShapeParts corners{aperture.Parts[0]};
    // The corners are transformed while still relative to the aperture's origin; the end points
    // added below are board positions and must not be turned or scaled.
    TransformParts(corners, load_);
    std::vector<Point> points;
    for (const PathSegment& segment : corners[0].Paths[0].Segments) {
        points.push_back({segment.To.X + from.X, segment.To.Y + from.Y});
        points.push_back({segment.To.X + to.X, segment.To.Y + to.Y});
    }
    const std::vector<Point> hull = ConvexHull(points);
    Path outline{hull.front(), {}};
    outline.Segments.reserve(hull.size());
    // Runs one past the last index so that the modulo leads back to the start: 4 hull points give
    // the targets 1, 2, 3, 0 and a closed outline.
    for (std::size_t i = 1; i <= hull.size(); ++i) {
        outline.Segments.push_back({hull[i % hull.size()], false, false, {}});
    }
    NoteWidth(std::min(aperture.Width, aperture.Height));
    ShapePart& part = NewObject().emplace_back();
    part.Kind = ShapeKind::Fill;
    part.Paths.push_back(std::move(outline));
}

void ObjectPlotter::Flash(Point at) {
    const Aperture& aperture = CurrentAperture();
    if (aperture.IsBlock) {
        // Works on a copy, as the aperture's own block must stay untransformed for later flashes.
        std::vector<ImageObject> objects = aperture.Block;
        for (ImageObject& object : objects) {
            TransformParts(object.Parts, load_);
        }
        sink_.AddCopies(objects, at.X, at.Y, polarity_ == ObjectPolarity::Clear);
        return;
    }
    if (aperture.Parts.empty()) {
        return;
    }
    NoteWidth(static_cast<Nm>(std::llround(static_cast<double>(aperture.Narrowest) * scale_)));
    if (load_.Identity()) {
        // Nothing can fail any more, so the object is made in its place.
        ShapeParts& parts = NewObject();
        parts = aperture.Parts;
        ShiftParts(parts, at.X, at.Y);
        return;
    }
    // Built aside first, so that a transform that throws leaves no empty object in the sink.
    ShapeParts parts = aperture.Parts;
    TransformParts(parts, load_);
    // Shifted last, or the load transform would move the flash position too.
    ShiftParts(parts, at.X, at.Y);
    NewObject() = std::move(parts);
}

// The contour is taken as it comes: neither the aperture nor the load transform applies, and no
// width is noted.
void ObjectPlotter::Fill(Path contour) {
    ShapePart& part = NewObject().emplace_back();
    part.Kind = ShapeKind::Fill;
    part.Paths.push_back(std::move(contour));
}

// The object gets the polarity in force at this moment. Callers fill the returned parts straight
// away.
ShapeParts& ObjectPlotter::NewObject() {
    return sink_.Emplace(polarity_).Parts;
}

}  // namespace gerber
