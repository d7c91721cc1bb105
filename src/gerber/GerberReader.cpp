#include "gerber/GerberReader.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "gerber/ArcCentre.h"
#include "gerber/ConvexHull.h"
#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Layer ReadGerber(std::string_view text, const std::string& fileName) {
    std::vector<GerberToken> tokens;
    try {
        tokens = TokenizeGerber(text);
    } catch (const SyntaxError& error) {
        throw base::Error(PlacedMessage(fileName, error.Line(), error.what()));
    }
    GerberReader reader(tokens);
    std::size_t index = 0;
    // The place is added here, once, for whatever a statement refuses.
    try {
        while (index < tokens.size()) {
            const std::size_t start = index;
            try {
                if (!reader.Step(index)) {
                    break;
                }
            } catch (const SyntaxError& error) {
                throw base::Error(PlacedMessage(
                    fileName, error.Line() > 0 ? error.Line() : tokens[start].Line, error.what()));
            }
        }
        return reader.Finish();
    } catch (const SyntaxError& error) {
        throw base::Error(PlacedMessage(fileName, error.Line(), error.what()));
    }
}

bool GerberReader::Step(std::size_t& index) {
    if (tokens_[index].Group > 0) {
        Extended(index);
        return true;
    }
    return Word(tokens_[index++].Text);
}

void GerberReader::Extended(std::size_t& index) {
    const GerberToken& first = tokens_[index];
    if (StartsWith(first.Text, "AM")) {
        std::vector<std::string> body;
        ++index;
        while (index < tokens_.size() && tokens_[index].Group == first.Group) {
            body.push_back(tokens_[index++].Text);
        }
        apertures_.DefineMacro(std::string_view(first.Text).substr(2), std::move(body));
        return;
    }
    for (; index < tokens_.size() && tokens_[index].Group == first.Group; ++index) {
        try {
            ExtendedBlock(tokens_[index].Text);
        } catch (const SyntaxError& error) {
            throw SyntaxError(error.what(), tokens_[index].Line);
        }
    }
}

void GerberReader::ExtendedBlock(const std::string& text) {
    const std::string command = text.substr(0, 2);
    const std::string_view rest =
        std::string_view(text).substr(std::min<std::size_t>(2, text.size()));
    if (command == "FS") {
        FormatStatement(text);
    } else if (command == "MO") {
        UnitStatement(text);
    } else if (command == "AD") {
        apertures_.Define(rest, NmPerUnit());
    } else if (command == "LP") {
        if (rest != "D" && rest != "C") {
            throw SyntaxError("LPD oder LPC erwartet");
        }
        polarity_ = rest == "D" ? ObjectPolarity::Dark : ObjectPolarity::Clear;
    } else if (command == "LM" || command == "LR" || command == "LS") {
        LoadTransform(text);
    } else if (command == "SR") {
        StepRepeat(text);
    } else if (command == "AB") {
        BlockAperture(text);
    } else if (command == "TF" || command == "TA" || command == "TO" || command == "TD") {
        Attribute(text);
    } else if (!image_.Handle(text, nmPerUnit_)) {
        throw SyntaxError("Befehl %" + command + " wird nicht unterstützt");
    }
}

void GerberReader::FormatStatement(const std::string& text) {
    // FS, then L or T (or D) for the zeros left out, A or I, then X and Y with two digits each.
    std::size_t at = 2;
    const auto has = [&](char c) { return at < text.size() && text[at] == c; };
    format_.OmitsTrailingZeros = has('T');
    if (has('L') || has('T') || has('D')) {
        ++at;
    }
    incremental_ = has('I');
    if (has('A') || has('I')) {
        ++at;
    }
    const std::size_t x = text.find('X', at);
    const std::size_t y = text.find('Y', at);
    if (x == std::string::npos || y == std::string::npos || x + 2 >= text.size() ||
        y + 2 >= text.size() + 0 || y + 3 > text.size()) {
        throw SyntaxError("Zahlenformat wie FSLAX26Y26 erwartet");
    }
    const auto digit = [&](std::size_t i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            throw SyntaxError("Zahlenformat wie FSLAX26Y26 erwartet");
        }
        return text[i] - '0';
    };
    format_.Integer = digit(x + 1);
    format_.Decimal = digit(x + 2);
    digit(y + 1);
    digit(y + 2);
    formatSet_ = true;
}

void GerberReader::UnitStatement(const std::string& text) {
    if (text == "MOMM") {
        nmPerUnit_ = kNmPerMm;
    } else if (text == "MOIN") {
        nmPerUnit_ = kNmPerInch;
    } else {
        throw SyntaxError("MOMM oder MOIN erwartet");
    }
}

void GerberReader::Attribute(const std::string& text) {
    if (StartsWith(text, "TF.FileFunction,")) {
        layer_.FileFunction = text.substr(16);
    }
}

void GerberReader::LoadTransform(const std::string& text) {
    const std::string command = text.substr(0, 2);
    const std::string rest = text.substr(2);
    if (command == "LM") {
        if (rest != "N" && rest != "X" && rest != "Y" && rest != "XY") {
            throw SyntaxError("LMN, LMX, LMY oder LMXY erwartet");
        }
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
}

void GerberReader::StepRepeat(const std::string& text) {
    if (stepRepeatOpen_) {
        std::vector<ImageObject> objects = sink_.Close();
        sink_.Reserve(objects.size() * static_cast<std::size_t>(repeatX_) *
                      static_cast<std::size_t>(repeatY_));
        for (int i = 0; i < repeatX_; ++i) {
            for (int j = 0; j < repeatY_; ++j) {
                sink_.AddCopies(objects, i * stepX_, j * stepY_, false);
            }
        }
        stepRepeatOpen_ = false;
    }
    if (text == "SR") {
        return;
    }
    const std::string_view rest = std::string_view(text).substr(2);
    const double x = LetterValue(rest, 'X', 1);
    const double y = LetterValue(rest, 'Y', 1);
    if (x != std::floor(x) || y != std::floor(y) || x < 1 || y < 1 || x > 1e5 || y > 1e5) {
        throw SyntaxError("Wiederholungen X und Y ab 1 erwartet");
    }
    repeatX_ = static_cast<int>(x);
    repeatY_ = static_cast<int>(y);
    stepX_ = LengthToNm(LetterValue(rest, 'I', 0), NmPerUnit());
    stepY_ = LengthToNm(LetterValue(rest, 'J', 0), NmPerUnit());
    sink_.Reserve(static_cast<std::size_t>(repeatX_) * static_cast<std::size_t>(repeatY_));
    sink_.Open();
    stepRepeatOpen_ = true;
}

void GerberReader::BlockAperture(const std::string& text) {
    if (text == "AB") {
        if (blocks_.empty()) {
            throw SyntaxError("AB ohne offenen Blendenblock");
        }
        std::vector<ImageObject> objects = sink_.Close();
        sink_.Charge(objects.size());
        apertures_.DefineBlock(blocks_.back(), std::move(objects));
        blocks_.pop_back();
        return;
    }
    std::size_t length = 0;
    const std::string_view rest = std::string_view(text).substr(2);
    blocks_.push_back(ApertureStore::NumberOf(rest, length));
    if (length != rest.size()) {
        throw SyntaxError("ABD10 oder höher erwartet");
    }
    sink_.Open();
}

double GerberReader::NmPerUnit() const {
    if (nmPerUnit_ == 0) {
        throw SyntaxError("Maßeinheit (MOMM, MOIN, G70 oder G71) erwartet");
    }
    return nmPerUnit_;
}

Layer GerberReader::Finish() {
    if (region_) {
        throw SyntaxError("G37 erwartet: Fläche nicht abgeschlossen");
    }
    if (!blocks_.empty()) {
        throw SyntaxError("AB erwartet: Blendenblock nicht abgeschlossen");
    }
    StepRepeat("SR");
    layer_.Objects = sink_.TakeLayer();
    layer_.Negative = image_.Negative();
    const Affine image = image_.Map();
    if (!image.Identity()) {
        for (ImageObject& object : layer_.Objects) {
            TransformParts(object.Parts, image);
        }
    }
    layer_.Drill =
        layer_.FileFunction.starts_with("Plated") || layer_.FileFunction.starts_with("NonPlated");
    return std::move(layer_);
}

namespace {

// M02 (and the older M00 and M30) end the file; M01, an optional stop, changes nothing.
bool EndsFile(int code) {
    if (code == 2 || code == 0 || code == 30) {
        return true;
    }
    if (code != 1) {
        throw SyntaxError("Befehl M" + std::to_string(code) + " wird nicht unterstützt");
    }
    return false;
}

}  // namespace

bool GerberReader::Word(const std::string& text) {
    const WordBlock block = WordBlock::Parse(text);
    if (block.Comment) {
        // X2 attributes written as comments by programs that keep to the older form.
        if (block.Comment->starts_with(" #@! TF.FileFunction,")) {
            layer_.FileFunction = block.Comment->substr(21);
        }
        return true;
    }
    for (const int code : block.G) {
        GCode(code);
    }
    if (block.M && EndsFile(*block.M)) {
        return false;
    }
    const bool coordinates = block.X || block.Y || block.I || block.J;
    if (block.D && *block.D >= 10) {
        apertures_.Get(*block.D);
        aperture_ = *block.D;
        if (!coordinates) {
            return true;
        }
    }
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
    if (code >= 1 && code <= 3) {
        static constexpr Interpolation kModes[] = {Interpolation::Linear, Interpolation::Clockwise,
                                                   Interpolation::Counterclockwise};
        interpolation_ = kModes[code - 1];
    } else if (code == 36 || code == 37) {
        RegionCode(code == 36);
    } else if (code == 70 || code == 71) {
        nmPerUnit_ = code == 70 ? kNmPerInch : kNmPerMm;
    } else if (code == 74 || code == 75) {
        singleQuadrant_ = code == 74;
    } else if (code == 90 || code == 91) {
        incremental_ = code == 91;
    } else if (code != 54 && code != 55) {
        // G54 and G55, the aperture select and flash prefixes, say nothing the D code does not.
        throw SyntaxError("Befehl G" + std::to_string(code) + " wird nicht unterstützt");
    }
}

void GerberReader::RegionCode(bool begin) {
    if (begin == region_) {
        throw SyntaxError(begin ? "G36 in einer offenen Fläche" : "G37 ohne G36");
    }
    if (!begin) {
        CloseContour();
    }
    region_ = begin;
    contour_.reset();
}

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

std::optional<PathSegment> GerberReader::ArcTo(Point to, Point offset) const {
    if (interpolation_ == Interpolation::None) {
        throw SyntaxError("G01, G02 oder G03 erwartet");
    }
    if (interpolation_ == Interpolation::Linear) {
        return std::nullopt;
    }
    const bool ccw = interpolation_ == Interpolation::Counterclockwise;
    if (!singleQuadrant_) {
        return PathSegment{to, true, ccw, {current_.X + offset.X, current_.Y + offset.Y}};
    }
    if (to == current_) {
        return std::nullopt;  // a zero quarter arc draws as a dot
    }
    return PathSegment{to, true, ccw, SingleQuadrantCentre(current_, to, offset, ccw)};
}

void GerberReader::Interpolate(Point to, Point offset) {
    const std::optional<PathSegment> arc = ArcTo(to, offset);
    if (region_) {
        if (!contour_) {
            contour_ = Path{current_, {}};
        }
        contour_->Segments.push_back(arc ? *arc : PathSegment{to, false, false, {}});
        return;
    }
    Stroke(to, arc);
}

const Aperture& GerberReader::CurrentAperture() const {
    if (aperture_ == 0) {
        throw SyntaxError("Blende (D10 oder höher) erwartet");
    }
    return apertures_.Get(aperture_);
}

void GerberReader::NoteWidth(Nm width) {
    if (width > 0 && (layer_.SmallestWidth == 0 || width < layer_.SmallestWidth)) {
        layer_.SmallestWidth = width;
    }
}

void GerberReader::Stroke(Point to, const std::optional<PathSegment>& arc) {
    const Aperture& aperture = CurrentAperture();
    if (aperture.Parts.empty() && !aperture.IsBlock) {
        return;  // a zero-size aperture draws nothing
    }
    const Nm width = static_cast<Nm>(std::llround(static_cast<double>(aperture.Width) * scale_));
    if (aperture.Kind == Aperture::Kind::Circle) {
        ShapePart part = LinePart(current_, to, width);
        part.Paths[0].Segments[0] = arc ? *arc : PathSegment{to, false, false, {}};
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
    for (const PathSegment& segment : corners[0].Paths[0].Segments) {
        points.push_back({segment.To.X + current_.X, segment.To.Y + current_.Y});
        points.push_back({segment.To.X + to.X, segment.To.Y + to.Y});
    }
    const std::vector<Point> hull = ConvexHull(points);
    ShapePart part = FillPart({Path{hull.front(), {}}});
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
        TransformParts(parts, load);
    }
    ShiftParts(parts, at.X, at.Y);
    NoteWidth(static_cast<Nm>(std::llround(static_cast<double>(aperture.Narrowest) * scale_)));
    AddObject(std::move(parts));
}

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

void GerberReader::AddObject(std::vector<ShapePart> parts) {
    ImageObject object;
    object.Polarity = polarity_;
    object.Parts = std::move(parts);
    sink_.Add(std::move(object));
}

}  // namespace gerber
