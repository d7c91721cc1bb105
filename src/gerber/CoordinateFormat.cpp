#include "gerber/CoordinateFormat.h"

#include <cmath>
#include <string>

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

Nm CoordinateFormat::ToNm(std::string_view text, double nmPerUnit) const {
    if (text.find('.') != std::string_view::npos) {
        return LengthToNm(ParseDecimal(text, "Koordinate"), nmPerUnit);
    }
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 18) {
        throw SyntaxError("Koordinate erwartet statt \"" + std::string(text) + "\"");
    }
    const double whole = ParseDecimal(digits, "Koordinate");
    // Left-out trailing zeros count from the left: the digits are the leading ones of
    // Integer + Decimal.
    const int exponent = OmitsTrailingZeros ? Integer - static_cast<int>(digits.size()) : -Decimal;
    const double value = whole * std::pow(10.0, exponent);
    return LengthToNm(negative ? -value : value, nmPerUnit);
}

}  // namespace gerber
