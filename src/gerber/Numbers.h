#pragma once

#include <string_view>

#include "gerber/Geometry.h"

namespace gerber {

// A character a number of a file may have: a digit, a sign or the point.
inline bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The end of the run of number characters that starts at from (from itself when there is none).
std::size_t NumberEnd(std::string_view text, std::size_t from);

// A decimal number as the files write them ("0.5", "-.25", "+3", "1e-3" is not one); throws
// SyntaxError naming what was expected.
double ParseDecimal(std::string_view text, std::string_view what);

// A whole number of at most nine digits, for codes and counts.
int ParseCount(std::string_view text, std::string_view what);

// The number after a letter in a block such as "A1.5B-2" or "X3Y2I5.0J4.0"; otherwise when
// the letter is missing.
double LetterValue(std::string_view text, char letter, double otherwise);

// A length in a unit of nmPerUnit nanometres, rounded to the nanometre; throws SyntaxError when
// it lies beyond kMaxCoordinate.
Nm LengthToNm(double value, double nmPerUnit);

// A coordinate of a fixed-digit format. With a decimal point it is read as written; without,
// its digits are placed by the format: counted from the left (the first `integer` digits before
// the point) when fromLeft, else from the right (the last `decimal` digits after it).
Nm FixedFormatToNm(std::string_view text, int integer, int decimal, bool fromLeft,
                   double nmPerUnit);

}  // namespace gerber
