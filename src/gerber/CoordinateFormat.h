#pragma once

#include <string_view>

#include "gerber/Geometry.h"

namespace gerber {

// How the digits of a coordinate stand for a number: Integer and Decimal digits, with leading
// zeros left out (the usual way) or trailing zeros left out. A number with a decimal point is
// read as written.
struct CoordinateFormat {
    int Integer = 0;
    int Decimal = 0;
    bool OmitsTrailingZeros = false;

    // The coordinate's nanometres in a unit of nmPerUnit; throws SyntaxError for anything but
    // digits with an optional sign and point, and beyond kMaxCoordinate.
    Nm ToNm(std::string_view text, double nmPerUnit) const;
};

}  // namespace gerber
