#include "gerber/CoordinateFormat.h"

#include <cmath>
#include <string>

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

Nm CoordinateFormat::ToNm(std::string_view text, double nmPerUnit) const {
    // Left-out trailing zeros count from the left: the digits are the leading ones of
    // Integer + Decimal.
    return FixedFormatToNm(text, Integer, Decimal, OmitsTrailingZeros, nmPerUnit);
}

}  // namespace gerber
