/*
 * Turns the coordinate texts of a word block into nanometre points. Format and Units, or the
 * setters, leave their state here, and Target and Offset apply it through Coordinate. The unit is
 * asked for only when a coordinate is present, so a block without any works before a unit is
 * stated.
 */
#include "gerber/PlotCoordinates.h"

#include <cstdlib>

#include "gerber/SyntaxError.h"

namespace gerber {

void PlotCoordinates::Format(std::string_view text) {
    std::size_t at = 2;
    const auto has = [&](char c) { return at < text.size() && text[at] == c; };
    // Read before the position moves past the letter; L, D or no letter leave the flag false.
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
    if (x == std::string_view::npos || y == std::string_view::npos || x + 2 >= text.size() ||
        y + 2 >= text.size() + 0 || y + 3 > text.size()) {
        throw SyntaxError("Zahlenformat wie FSLAX26Y26 erwartet");
    }
    const auto digit = [&](std::size_t i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            throw SyntaxError("Zahlenformat wie FSLAX26Y26 erwartet");
        }
        return text[i] - '0';
    };
    // FSLAX26Y26 gives Integer 2 and Decimal 6.
    format_.Integer = digit(x + 1);
    format_.Decimal = digit(x + 2);
    digit(y + 1);
    digit(y + 2);
    formatSet_ = true;
}

void PlotCoordinates::Units(std::string_view text) {
    if (text == "MOMM") {
        nmPerUnit_ = kNmPerMm;
    } else if (text == "MOIN") {
        nmPerUnit_ = kNmPerInch;
    } else {
        throw SyntaxError("MOMM oder MOIN erwartet");
    }
}

double PlotCoordinates::NmPerUnit() const {
    if (nmPerUnit_ == 0) {
        throw SyntaxError("Maßeinheit (MOMM, MOIN, G70 oder G71) erwartet");
    }
    return nmPerUnit_;
}

Point PlotCoordinates::Target(const WordBlock& block, Point current) const {
    return {Coordinate(block.X, current.X, false), Coordinate(block.Y, current.Y, false)};
}

Point PlotCoordinates::Offset(const WordBlock& block) const {
    return {Coordinate(block.I, 0, true), Coordinate(block.J, 0, true)};
}

Nm PlotCoordinates::Coordinate(const std::optional<std::string_view>& text, Nm current,
                               bool offset) const {
    // A coordinate left out keeps the current position, but an arc offset left out is zero.
    if (!text) {
        return offset ? 0 : current;
    }
    const Nm value = format_.ToNm(*text, NmPerUnit());
    // Arc offsets are never added up, even in incremental notation. From 5,000,000 nm, a value of
    // 1,000,000 leads to 6,000,000 when incremental and to 1,000,000 when absolute.
    const Nm result = incremental_ && !offset ? current + value : value;
    // The limit applies to the sum, so many small increments cannot creep past it.
    if (std::llabs(result) > kMaxCoordinate) {
        throw SyntaxError("Koordinate außerhalb von ±1 m");
    }
    return result;
}

}  // namespace gerber
