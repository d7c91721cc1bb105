// The word commands of the graphics state: codes, coordinates and the operations D01, D02, D03.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gerber/GerberReader.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

// In radians from -pi to pi, so the difference of two such angles can be off by a full turn; ArcTo
// corrects for that.
double AngleOf(Point from, Point centre) {
    return std::atan2(static_cast<double>(from.Y - centre.Y),
                      static_cast<double>(from.X - centre.X));
}

double Distance(Point a, Point b) {
    return std::hypot(static_cast<double>(a.X - b.X), static_cast<double>(a.Y - b.Y));
}

// The convex hull of points (Andrew's monotone chain), counterclockwise.
std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    const auto cross = [](Point o, Point a, Point b) {
        return static_cast<double>(a.X - o.X) * static_cast<double>(b.Y - o.Y) -
               static_cast<double>(a.Y - o.Y) * static_cast<double>(b.X - o.X);
    };
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Zero counts as no turn, so points along a straight edge are dropped and only true
        // corners stay.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The last point pushed is the starting one again; a single input point is kept.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

// Works through one block in a fixed order: comment, G codes, M code, aperture choice, operation.
// The G codes come first so that in "G01X..Y..D01" the new mode already applies to the block's own
// operation. False means the end of the program.
bool GerberReader::Word(const std::string& text) {
    const WordBlock block = WordBlock::Parse(text);
    if (block.Comment) {
        // X2 attributes written as comments by programs that keep to the older form.
        if (block.Comment->starts_with(" #@! TF.FileFunction,")) {
            // 21 is the length of the prefix, with its leading blank and its comma.
            layer_.FileFunction = block.Comment->substr(21);
        }
        return true;
    }
    for (const int code : block.G) {
        GCode(code);
    }
    if (block.M) {
        // These stop codes return before the operation, so coordinates in the same block are not
        // drawn. M1 is passed over.
        if (*block.M == 2 || *block.M == 0 || *block.M == 30) {
            return false;
        }
        if (*block.M != 1) {
            throw SyntaxError("Befehl M" + std::to_string(*block.M) + " wird nicht unterstützt");
        }
    }
    const bool coordinates = block.X || block.Y || block.I || block.J;
    if (block.D && *block.D >= 10) {
        // Looked up before the number is stored, so if the lookup throws, the former aperture
        // stays chosen.
        apertures_.Get(*block.D);
        aperture_ = *block.D;
        if (!coordinates) {
            return true;
        }
    }
    // Zero stands for no operation. A block that chooses an aperture and also has coordinates
    // arrives here without one and repeats the last.
    int code = block.D && *block.D < 10 ? *block.D : 0;
    // Coordinates without an operation repeat the one before, as files of the older standard
    // expect.
    if (code == 0 && coordinates) {
        if (lastOperation_ == 0) {
            throw SyntaxError("D01, D02 oder D03 erwartet");
        }
        code = lastOperation_;
    }
    if (code != 0) {
        Operation(block, code);
    }
    return true;
}

void GerberReader::GCode(int code) {
    switch (code) {
        case 1:
            interpolation_ = Interpolation::Linear;
            break;
        case 2:
            interpolation_ = Interpolation::Clockwise;
            break;
        case 3:
            interpolation_ = Interpolation::Counterclockwise;
            break;
        case 36:
            if (region_)
                throw SyntaxError("G36 in einer offenen Fläche");
            region_ = true;
            // A region starts without a contour; Interpolate opens one at the first D01.
            contour_.reset();
            break;
        case 37:
            if (!region_)
                throw SyntaxError("G37 ohne G36");
            CloseContour();
            region_ = false;
            break;
        case 54:
        case 55:
            break;  // aperture select and flash prefixes: the D code says it all
        case 70:
            nmPerUnit_ = kNmPerInch;
            break;
        case 71:
            nmPerUnit_ = kNmPerMm;
            break;
        case 74:
            singleQuadrant_ = true;
            break;
        case 75:
            singleQuadrant_ = false;
            break;
        case 90:
            incremental_ = false;
            break;
        case 91:
            incremental_ = true;
            break;
        default:
            throw SyntaxError("Befehl G" + std::to_string(code) + " wird nicht unterstützt");
    }
}

// Carries out D01, D02 or D03. The target is worked out from the old position, and current_ moves
// only at the very end, because strokes, arcs and contours take it as their start.
void GerberReader::Operation(const WordBlock& block, int code) {
    if (!formatSet_) {
        throw SyntaxError("Zahlenformat (FS) erwartet");
    }
    const Point to = Target(block);
    const Point offset{Coordinate(block.I, 0, true), Coordinate(block.J, 0, true)};
    lastOperation_ = code;
    switch (code) {
        case 1:
            Interpolate(to, offset);
            break;
        case 2:
            if (region_) {
                // A move inside a region ends the contour so far; the next D01 opens another one
                // at the new position.
                CloseContour();
            }
            break;
        case 3:
            if (region_)
                throw SyntaxError("D03 in einer Fläche (G36) ist nicht erlaubt");
            Flash(to);
            break;
        default:
            throw SyntaxError("Befehl D0" + std::to_string(code) + " wird nicht unterstützt");
    }
    current_ = to;
}

// A missing axis keeps its current value. In incremental mode the number is added to it: at 3 mm,
// a value of 2 mm gives 5 mm. The limit is checked on the sum, so many small steps cannot leave
// the allowed range either.
Nm GerberReader::Coordinate(const std::optional<std::string>& text, Nm current, bool offset) const {
    if (!text) {
        return offset ? 0 : current;
    }
    const Nm value = format_.ToNm(*text, NmPerUnit());
    const Nm result = incremental_ && !offset ? current + value : value;
    if (std::llabs(result) > kMaxCoordinate) {
        throw SyntaxError("Koordinate außerhalb von ±1 m");
    }
    return result;
}

Point GerberReader::Target(const WordBlock& block) const {
    return {Coordinate(block.X, current_.X, false), Coordinate(block.Y, current_.Y, false)};
}

// No value means a straight line to the target. Without any G01, G02 or G03 before, even a
// straight line is refused.
std::optional<PathSegment> GerberReader::ArcTo(Point to, Point offset) const {
    if (interpolation_ == Interpolation::None) {
        throw SyntaxError("G01, G02 oder G03 erwartet");
    }
    if (interpolation_ == Interpolation::Linear) {
        return std::nullopt;
    }
    const bool ccw = interpolation_ == Interpolation::Counterclockwise;
    if (!singleQuadrant_) {
        // With G75 the offsets are signed, so the centre follows directly.
        return PathSegment{to, true, ccw, {current_.X + offset.X, current_.Y + offset.Y}};
    }
    // In single-quadrant mode the offsets carry no sign: of the four centres, take the one
    // whose arc is at most a quarter turn and whose radii agree best.
    PathSegment best{to, true, ccw, current_};
    double bestError = std::numeric_limits<double>::infinity();
    for (const int sx : {1, -1}) {
        for (const int sy : {1, -1}) {
            const Point centre{current_.X + sx * std::llabs(offset.X),
                               current_.Y + sy * std::llabs(offset.Y)};
            // The turn from start to end in the drawing direction. From 135 to -135 degrees
            // counterclockwise the difference is -270, and a full turn added makes it 90. The
            // small tolerance keeps a rounding error just below zero from becoming a whole turn.
            double sweep = AngleOf(to, centre) - AngleOf(current_, centre);
            sweep = ccw ? sweep : -sweep;
            sweep = sweep < -1e-9 ? sweep + 2 * std::numbers::pi : sweep;
            const double error = std::fabs(Distance(current_, centre) - Distance(to, centre));
            // Counterclockwise from (10, 0) to (0, 10) with I 10 and J 0, the centres tried are
            // (20, 0) and (0, 0). The first needs about 333 degrees and is out; the second needs
            // 90 with equal radii and is taken. The slack lets an exact quarter pass in spite of
            // rounding.
            if (sweep <= std::numbers::pi / 2 + 1e-6 && error < bestError) {
                bestError = error;
                best.Centre = centre;
            }
        }
    }
    if (to == current_) {
        return std::nullopt;  // a zero quarter arc draws as a dot
    }
    return best;
}

// In a region the segment only extends the contour and no aperture is needed; outside it is drawn
// at once with the current aperture.
void GerberReader::Interpolate(Point to, Point offset) {
    const std::optional<PathSegment> arc = ArcTo(to, offset);
    if (region_) {
        if (!contour_) {
            // The contour begins at the position before this segment, which current_ still holds
            // here.
            contour_ = Path{current_, {}};
        }
        contour_->Segments.push_back(arc ? *arc : PathSegment{to, false, false, {}});
        return;
    }
    Stroke(to, arc);
}

// Zero means no aperture has been chosen yet.
const Aperture& GerberReader::CurrentAperture() const {
    if (aperture_ == 0) {
        throw SyntaxError("Blende (D10 oder höher) erwartet");
    }
    return apertures_.Get(aperture_);
}

// Keeps the smallest positive width seen; zero in the layer means none so far.
void GerberReader::NoteWidth(Nm width) {
    if (width > 0 && (layer_.SmallestWidth == 0 || width < layer_.SmallestWidth)) {
        layer_.SmallestWidth = width;
    }
}

// A round aperture draws lines and arcs as a path with a width. A rectangular one draws straight
// lines only, as a filled outline, because its stroke has no single width. Other shapes are
// refused.
void GerberReader::Stroke(Point to, const std::optional<PathSegment>& arc) {
    const Aperture& aperture = CurrentAperture();
    if (aperture.Parts.empty() && !aperture.IsBlock) {
        return;  // a zero-size aperture draws nothing
    }
    const Nm width = static_cast<Nm>(std::llround(static_cast<double>(aperture.Width) * scale_));
    if (aperture.Kind == Aperture::Kind::Circle) {
        ShapePart part = LinePart(current_, to, width);
        part.Paths[0].Segments[0] = arc ? *arc : PathSegment{to, false, false, {}};
        // A stroke that goes nowhere leaves a path with a start and no segments, which stands for
        // a dot.
        if (!arc && to == current_) {
            part.Paths[0].Segments.clear();
        }
        NoteWidth(width);
        AddObject({std::move(part)});
        return;
    }
    if (aperture.Kind != Aperture::Kind::Rectangle || arc) {
        throw SyntaxError("Mit Blende D" + std::to_string(aperture_) +
                          " kann nicht gezogen werden, nur mit runden" +
                          (arc ? "" : " oder rechteckigen") + " Blenden");
    }
    // A rectangle swept along a line covers the hull of its corners at both ends.
    std::vector<ShapePart> corners{aperture.Parts[0]};
    TransformParts(corners, Affine::Scale(scale_)
                                .After(Affine::Rotation(rotation_))
                                .After(Affine::Mirror(mirrorX_, mirrorY_)));
    std::vector<Point> points;
    // Each corner is entered twice, once at either end of the stroke. A square with corners at ±1
    // drawn from (0, 0) to (5, 0) gives eight points, of which the hull keeps (-1,-1), (6,-1),
    // (6,1) and (-1,1). The corners are the segments' end points, so the outline must be closed
    // for all of them to appear.
    for (const PathSegment& segment : corners[0].Paths[0].Segments) {
        points.push_back({segment.To.X + current_.X, segment.To.Y + current_.Y});
        points.push_back({segment.To.X + to.X, segment.To.Y + to.Y});
    }
    const std::vector<Point> hull = ConvexHull(points);
    ShapePart part = FillPart({Path{hull.front(), {}}});
    // Runs one past the last corner and wraps round, so the final segment leads back to the start
    // and closes the outline.
    for (std::size_t i = 1; i <= hull.size(); ++i) {
        part.Paths[0].Segments.push_back({hull[i % hull.size()], false, false, {}});
    }
    NoteWidth(std::min(aperture.Width, aperture.Height));
    AddObject({std::move(part)});
}

void GerberReader::Flash(Point at) {
    const Aperture& aperture = CurrentAperture();
    const Affine load = Affine::Scale(scale_)
                            .After(Affine::Rotation(rotation_))
                            .After(Affine::Mirror(mirrorX_, mirrorY_));
    if (aperture.IsBlock) {
        // Works on a copy, since the aperture keeps its own objects for further flashes. The sink
        // gets the position separately, together with whether the current polarity is clear.
        std::vector<ImageObject> objects = aperture.Block;
        for (ImageObject& object : objects) {
            TransformParts(object.Parts, load);
        }
        sink_.AddCopies(objects, at.X, at.Y, polarity_ == ObjectPolarity::Clear);
        return;
    }
    if (aperture.Parts.empty()) {
        return;
    }
    std::vector<ShapePart> parts = aperture.Parts;
    if (!load.Identity()) {
        // Must come before the shift, so that the shape turns about its own origin. A point at (1,
        // 0) turned by 90 degrees and flashed at (10, 0) lands on (10, 1); shifted first, it would
        // land on (0, 11).
        TransformParts(parts, load);
    }
    ShiftParts(parts, at.X, at.Y);
    NoteWidth(static_cast<Nm>(std::llround(static_cast<double>(aperture.Narrowest) * scale_)));
    AddObject(std::move(parts));
}

// Ends the contour that D02 or G37 leaves behind and adds it as a filled object of its own.
// Without segments nothing is added, so several moves in a row do no harm.
void GerberReader::CloseContour() {
    if (contour_ && !contour_->Segments.empty()) {
        Path path = std::move(*contour_);
        // A contour must end where it began; one that does not is closed by a straight line.
        if (path.Segments.back().To != path.Start) {
            path.Segments.push_back({path.Start, false, false, {}});
        }
        AddObject({FillPart({std::move(path)})});
    }
    contour_.reset();
}

// Takes the polarity in force now, so a later change does not touch objects already added. The
// parts are moved on into the sink.
void GerberReader::AddObject(std::vector<ShapePart> parts) {
    ImageObject object;
    object.Polarity = polarity_;
    object.Parts = std::move(parts);
    sink_.Add(std::move(object));
}

}  // namespace gerber
