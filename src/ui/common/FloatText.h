#pragma once

#include <QString>
#include <optional>

namespace ui {

// Reading a number that the user typed into a grid row, in a locale given by its decimal
// separator. Kept free of widgets so the rules can be checked on their own.

// The tolerant pass: every comma and full stop becomes the decimal separator and every ASCII letter
// vanishes, so "2.5 cm" and "2,5" read alike whichever separator the locale uses.
QString WalkFloatText(const QString& text, const QString& decimalSeparator);

// The strict pass: blanks, an optional sign, digits with at most one decimal separator, blanks;
// nothing else. No digit grouping and no exponent. Empty when the text breaks the syntax or the
// number does not fit a 32-bit float.
std::optional<float> ParseFloatText(const QString& text, const QString& decimalSeparator);

// Both passes in turn.
std::optional<float> ReadFloatText(const QString& text, const QString& decimalSeparator);

}  // namespace ui
