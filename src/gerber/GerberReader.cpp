/*
 * Turns the text of an RS-274X file into a Layer in two passes: the text is split into blocks,
 * then the blocks run one statement at a time against a graphics state. Extended statements set
 * formats, apertures and image parameters; word commands switch modes, pick an aperture or draw.
 * Drawing starts from current_ and goes straight to the plotter or, between G36 and G37, gathers
 * in contour_ until that outline is filled. Finish runs once, after the last Step, and hands over
 * the objects.
 */
#include "gerber/GerberReader.h"

#include <algorithm>
#include <string>

#include "base/Error.h"
#include "gerber/ArcCentre.h"
#include "gerber/SyntaxError.h"

namespace gerber {

Layer ReadGerber(std::string_view text, const std::string& fileName) {
    // Has to outlive the reader, which keeps only a reference to the blocks; their texts are views
    // into the caller's bytes or into Joined.
    GerberTokens tokens;
    try {
        tokens = TokenizeGerber(text);
    } catch (const SyntaxError& error) {
        throw base::Error(PlacedMessage(fileName, error.Line(), error.what()));
    }
    const std::vector<GerberToken>& blocks = tokens.Blocks;
    GerberReader reader(blocks);
    std::size_t index = 0;
    // The place is added here, once, for whatever a statement refuses.
    try {
        while (index < blocks.size()) {
            // Step moves index on before a word command is parsed, so after a throw index may
            // already be at the next block; start still names the statement that failed.
            const std::size_t start = index;
            try {
                if (!reader.Step(index)) {
                    break;
                }
            } catch (const SyntaxError& error) {
                throw base::Error(PlacedMessage(
                    fileName, error.Line() > 0 ? error.Line() : blocks[start].Line, error.what()));
            }
        }
        return reader.Finish();
    } catch (const SyntaxError& error) {
        throw base::Error(PlacedMessage(fileName, error.Line(), error.what()));
    }
}

GerberReader::GerberReader(const std::vector<GerberToken>& tokens) : tokens_(tokens) {
    // Outside step-and-repeat and block flashes, a word command makes one object at most.
    sink_.Expect(static_cast<std::size_t>(std::count_if(
        tokens.begin(), tokens.end(), [](const GerberToken& token) { return token.Group == 0; })));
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
    // A macro takes the rest of its %...% statement as its body, uninterpreted, so AM counts only
    // as the first block of a group; in a later block it is refused as unsupported.
    if (first.Text.starts_with("AM")) {
        std::vector<std::string> body;
        ++index;
        while (index < tokens_.size() && tokens_[index].Group == first.Group) {
            body.emplace_back(tokens_[index++].Text);
        }
        apertures_.DefineMacro(first.Text.substr(2), std::move(body));
        return;
    }
    for (; index < tokens_.size() && tokens_[index].Group == first.Group; ++index) {
        try {
            ExtendedBlock(tokens_[index].Text);
        } catch (const SyntaxError& error) {
            // Puts the line of the failing block on the error; a statement may run over many
            // lines, and the caller would otherwise fall back on its first.
            throw SyntaxError(error.what(), tokens_[index].Line);
        }
    }
}

void GerberReader::ExtendedBlock(std::string_view text) {
    const std::string_view command = text.substr(0, 2);
    // A block can be empty, as in %*%, and substr throws when it starts past the end, so the start
    // is held to the length.
    const std::string_view rest = text.substr(std::min<std::size_t>(2, text.size()));
    if (command == "FS") {
        coordinates_.Format(text);
    } else if (command == "MO") {
        coordinates_.Units(text);
    } else if (command == "AD") {
        apertures_.Define(rest, coordinates_.NmPerUnit());
    } else if (command == "LP") {
        plotter_.Polarity(rest);
    } else if (command == "LM" || command == "LR" || command == "LS") {
        plotter_.LoadTransform(text);
    } else if (command == "SR") {
        blocks_.StepRepeat(text, coordinates_);
    } else if (command == "AB") {
        blocks_.BlockAperture(text);
    } else if (command == "TF" || command == "TA" || command == "TO" || command == "TD") {
        Attribute(text);
    } else if (!image_.Handle(std::string(text), coordinates_.StatedNmPerUnit())) {
        // Handle has already applied the block when it returns true; only a command that no branch
        // knows gets here.
        throw SyntaxError("Befehl %" + std::string(command) + " wird nicht unterstützt");
    }
}

void GerberReader::Attribute(std::string_view text) {
    if (text.starts_with("TF.FileFunction,")) {
        layer_.FileFunction = std::string(text.substr(16));
    }
}

Layer GerberReader::Finish() {
    if (region_) {
        throw SyntaxError("G37 erwartet: Fläche nicht abgeschlossen");
    }
    blocks_.Finish();
    layer_.Objects = sink_.TakeLayer();
    layer_.SmallestWidth = plotter_.SmallestWidth();
    layer_.Negative = image_.Negative();
    const Affine image = image_.Map();
    if (!image.Identity()) {
        for (ImageObject& object : layer_.Objects) {
            TransformParts(object.Parts, image);
        }
    }
    layer_.Drill =
        layer_.FileFunction.starts_with("Plated") || layer_.FileFunction.starts_with("NonPlated");
    // A member is not moved on return by itself; the explicit move spares a copy and leaves layer_
    // spent, so Finish is good for one call.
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

bool GerberReader::Word(std::string_view text) {
    words_.Parse(text);
    const WordBlock& block = words_;
    if (block.Comment) {
        // X2 attributes written as comments by programs that keep to the older form.
        if (block.Comment->starts_with(" #@! TF.FileFunction,")) {
            layer_.FileFunction = std::string(block.Comment->substr(21));
        }
        return true;
    }
    // G codes act before the rest of the block, so G02X100Y0I50J0D01 already draws clockwise.
    for (const int code : block.G) {
        GCode(code);
    }
    if (block.M && EndsFile(*block.M)) {
        return false;
    }
    const bool coordinates = block.X || block.Y || block.I || block.J;
    // D codes from 10 up pick an aperture. With coordinates in the same block the code runs on,
    // and D12X100 repeats the last operation with aperture 12.
    if (block.D && *block.D >= 10) {
        plotter_.Select(*block.D);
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
        coordinates_.SetNmPerUnit(code == 70 ? kNmPerInch : kNmPerMm);
    } else if (code == 74 || code == 75) {
        singleQuadrant_ = code == 74;
    } else if (code == 90 || code == 91) {
        coordinates_.SetIncremental(code == 91);
    } else if (code != 54 && code != 55) {
        // G54 and G55, the aperture select and flash prefixes, say nothing the D code does not.
        throw SyntaxError("Befehl G" + std::to_string(code) + " wird nicht unterstützt");
    }
}

void GerberReader::RegionCode(bool begin) {
    // Equal flags mean either a G36 inside an open region or a G37 with none open, so regions
    // cannot nest.
    if (begin == region_) {
        throw SyntaxError(begin ? "G36 in einer offenen Fläche" : "G37 ohne G36");
    }
    if (!begin) {
        // The last contour may have no D02 after it, so G37 has to fill it before contour_ is
        // dropped.
        CloseContour();
    }
    region_ = begin;
    contour_.reset();
}

void GerberReader::Operation(const WordBlock& block, int code) {
    if (!coordinates_.FormatSet()) {
        throw SyntaxError("Zahlenformat (FS) erwartet");
    }
    const Point to = coordinates_.Target(block, current_);
    const Point offset = coordinates_.Offset(block);
    lastOperation_ = code;
    switch (code) {
        case 1:
            Interpolate(to, offset);
            break;
        case 2:
            if (region_) {
                // Inside a region a D02 ends one contour and the next D01 begins another, so one
                // G36 can hold several, each filled on its own.
                CloseContour();
            }
            break;
        case 3:
            if (region_)
                throw SyntaxError("D03 in einer Fläche (G36) ist nicht erlaubt");
            plotter_.Flash(to);
            break;
        default:
            throw SyntaxError("Befehl D0" + std::to_string(code) + " wird nicht unterstützt");
    }
    // Moves last: Target, ArcTo and the start of a contour all read the point where the operation
    // began.
    current_ = to;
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
            // Begun at the first D01 rather than at the move before it, so moves alone leave no
            // contour.
            contour_ = Path{current_, {}};
        }
        contour_->Segments.push_back(arc ? *arc : PathSegment{to, false, false, {}});
        return;
    }
    plotter_.Stroke(current_, to, arc);
}

void GerberReader::CloseContour() {
    if (contour_ && !contour_->Segments.empty()) {
        Path path = std::move(*contour_);
        // A contour must end where it began; one that does not is closed by a straight line.
        if (path.Segments.back().To != path.Start) {
            path.Segments.push_back({path.Start, false, false, {}});
        }
        plotter_.Fill(std::move(path));
    }
    // A moved-from optional still holds a value, so without the reset the next D01 would append to
    // the old path instead of starting a new one.
    contour_.reset();
}

}  // namespace gerber
