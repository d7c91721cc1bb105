/*
 * Collects the old whole-image parameters as they are read and combines them into one map on
 * request. Handle recognises a block and keeps its value, a later one replacing an earlier one of
 * the same kind. Map applies the kept values in a fixed order, so the order of different
 * parameters in the file does not matter.
 */
#include "gerber/ImageParameters.h"

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

bool ImageParameters::Handle(const std::string& text, double nmPerUnit) {
    const std::string command = text.substr(0, 2);
    const std::string rest = text.substr(std::min<std::size_t>(2, text.size()));
    if (command == "IP") {
        if (rest != "POS" && rest != "NEG") {
            throw SyntaxError("IPPOS oder IPNEG erwartet");
        }
        negative_ = rest == "NEG";
        return true;
    }
    if (command == "IN" || command == "LN") {
        return true;
    }
    if (command == "AS" || command == "MI" || command == "OF" || command == "SF" ||
        command == "IR") {
        // The last branch of Transform takes whatever is left as IR, so a command added to this
        // list needs its own branch there.
        Transform(command, rest, nmPerUnit);
        return true;
    }
    return false;
}

void ImageParameters::Transform(const std::string& command, const std::string& rest,
                                double nmPerUnit) {
    if (command == "AS") {
        if (rest != "AXBY" && rest != "AYBX") {
            throw SyntaxError("ASAXBY oder ASAYBX erwartet");
        }
        swapAxes_ = rest == "AYBX";
    } else if (command == "MI") {
        mirrorA_ = LetterValue(rest, 'A', 0) != 0;
        mirrorB_ = LetterValue(rest, 'B', 0) != 0;
    } else if (command == "OF") {
        // An offset is a length and is converted at once, so the unit has to be known by now; 0
        // stands for none.
        if (nmPerUnit == 0) {
            throw SyntaxError("Maßeinheit (MOMM, MOIN, G70 oder G71) erwartet");
        }
        offsetA_ = static_cast<double>(LengthToNm(LetterValue(rest, 'A', 0), nmPerUnit));
        offsetB_ = static_cast<double>(LengthToNm(LetterValue(rest, 'B', 0), nmPerUnit));
    } else if (command == "SF") {
        const double a = LetterValue(rest, 'A', 1);
        const double b = LetterValue(rest, 'B', 1);
        if (a != b || !(a > 0) || a > 1000) {
            throw SyntaxError("SF mit zwei gleichen Faktoren über 0 erwartet");
        }
        scale_ = a;
    } else {
        const double angle = ParseDecimal(rest, "Drehung 0, 90, 180 oder 270");
        // Compared exactly, with no wrapping round: 45 and 360 are both refused.
        if (angle != 0 && angle != 90 && angle != 180 && angle != 270) {
            throw SyntaxError("Drehung 0, 90, 180 oder 270 erwartet");
        }
        rotation_ = angle;
    }
}

Affine ImageParameters::Map() const {
    const Affine swap = swapAxes_ ? Affine{0, 1, 1, 0, 0, 0} : Affine{};
    // The last After acts first. With axes swapped, scale 2 and offset (10, 0), the point (1, 0)
    // goes to (0, 1), then (0, 2), then (10, 2); the offset itself is not scaled.
    return Affine::Shift(offsetA_, offsetB_)
        .After(Affine::Rotation(rotation_))
        .After(Affine::Scale(scale_))
        .After(Affine::Mirror(mirrorA_, mirrorB_))
        .After(swap);
}

}  // namespace gerber
