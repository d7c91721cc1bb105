#include "gerber/GerberReader.h"

#include <cmath>

#include "base/Error.h"
#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A value "A1.5B-2" of the old image parameters: the number after the letter.
double AxisValue(std::string_view text, char axis, double otherwise) {
    const std::size_t at = text.find(axis);
    if (at == std::string_view::npos) {
        return otherwise;
    }
    std::size_t end = at + 1;
    while (end < text.size() &&
           std::string_view("0123456789+-.").find(text[end]) != std::string_view::npos) {
        ++end;
    }
    return ParseDecimal(text.substr(at + 1, end - at - 1), std::string("Wert nach ") + axis);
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
    } else {
        ImageParameter(text);
    }
}

void GerberReader::ImageParameter(const std::string& text) {
    const std::string command = text.substr(0, 2);
    const std::string_view rest =
        std::string_view(text).substr(std::min<std::size_t>(2, text.size()));
    if (command == "IP") {
        if (rest != "POS" && rest != "NEG") {
            throw SyntaxError("IPPOS oder IPNEG erwartet");
        }
        layer_.Negative = rest == "NEG";
    } else if (command == "IN" || command == "LN") {
        // Names of the image and of a level: nothing to draw.
    } else if (command == "AS" || command == "MI" || command == "OF" || command == "SF" ||
               command == "IR") {
        ImageTransform(text);
    } else {
        throw SyntaxError("Befehl %" + command + " wird nicht unterstützt");
    }
}

void GerberReader::ImageTransform(const std::string& text) {
    const std::string command = text.substr(0, 2);
    const std::string_view rest = std::string_view(text).substr(2);
    if (command == "AS") {
        if (rest != "AXBY" && rest != "AYBX") {
            throw SyntaxError("ASAXBY oder ASAYBX erwartet");
        }
        swapAxes_ = rest == "AYBX";
    } else if (command == "MI") {
        imageMirrorA_ = AxisValue(rest, 'A', 0) != 0;
        imageMirrorB_ = AxisValue(rest, 'B', 0) != 0;
    } else if (command == "OF") {
        offsetA_ = AxisValue(rest, 'A', 0) * NmPerUnit();
        offsetB_ = AxisValue(rest, 'B', 0) * NmPerUnit();
        LengthToNm(offsetA_, 1);
        LengthToNm(offsetB_, 1);
    } else if (command == "SF") {
        const double a = AxisValue(rest, 'A', 1);
        const double b = AxisValue(rest, 'B', 1);
        if (a != b || !(a > 0) || a > 1000) {
            throw SyntaxError("SF mit zwei gleichen Faktoren über 0 erwartet");
        }
        imageScale_ = a;
    } else {
        const double angle = ParseDecimal(rest, "Drehung 0, 90, 180 oder 270");
        if (angle != 0 && angle != 90 && angle != 180 && angle != 270) {
            throw SyntaxError("Drehung 0, 90, 180 oder 270 erwartet");
        }
        imageRotation_ = angle;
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
    const double x = AxisValue(rest, 'X', 1);
    const double y = AxisValue(rest, 'Y', 1);
    if (x != std::floor(x) || y != std::floor(y) || x < 1 || y < 1 || x > 1e5 || y > 1e5) {
        throw SyntaxError("Wiederholungen X und Y ab 1 erwartet");
    }
    repeatX_ = static_cast<int>(x);
    repeatY_ = static_cast<int>(y);
    stepX_ = LengthToNm(AxisValue(rest, 'I', 0), NmPerUnit());
    stepY_ = LengthToNm(AxisValue(rest, 'J', 0), NmPerUnit());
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
    const Affine swap = swapAxes_ ? Affine{0, 1, 1, 0, 0, 0} : Affine{};
    const Affine image = Affine::Shift(offsetA_, offsetB_)
                             .After(Affine::Rotation(imageRotation_))
                             .After(Affine::Scale(imageScale_))
                             .After(Affine::Mirror(imageMirrorA_, imageMirrorB_))
                             .After(swap);
    if (!image.Identity()) {
        for (ImageObject& object : layer_.Objects) {
            TransformParts(object.Parts, image);
        }
    }
    layer_.Drill =
        layer_.FileFunction.starts_with("Plated") || layer_.FileFunction.starts_with("NonPlated");
    return std::move(layer_);
}

}  // namespace gerber
