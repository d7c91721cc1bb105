#pragma once

#include <string>

#include "gerber/Affine.h"

namespace gerber {

// The old image parameters of RS-274X that still have a meaning: IP (a negative image), AS (axes
// swapped), MI (mirrored), SF (one scale), IR (a quarter-turn rotation) and OF (an offset); and
// IN and LN, names that draw nothing. They apply to the whole image once the file has ended.
class ImageParameters final {
public:
    // Takes one extended block; false when it is none of these. Throws SyntaxError for a value
    // the format does not define, and for SF with two different factors.
    bool Handle(const std::string& text, double nmPerUnit);

    bool Negative() const { return negative_; }
    // The map of the whole image: swap, mirror, scale, rotate, then shift.
    Affine Map() const;

private:
    void Transform(const std::string& command, const std::string& rest, double nmPerUnit);

    bool negative_ = false;
    bool swapAxes_ = false, mirrorA_ = false, mirrorB_ = false;
    double scale_ = 1, rotation_ = 0, offsetA_ = 0, offsetB_ = 0;
};

}  // namespace gerber
