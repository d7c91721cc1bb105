#include "gerber/Numbers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "gerber/DigitWords.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

[[noreturn]] void Expected(std::string_view what, std::string_view text) {
    throw SyntaxError(std::string(what) + " erwartet statt \"" + std::string(text) + "\"");
}

// std::pow(10, exponent), looked up for the exponents that numbers of a file have: the values
// are std::pow's own, so every coordinate is read to the same bit as by computing them.
double PowerOfTen(int exponent) {
    constexpr int kLargest = 40;
    static const auto kPowers = [] {
        std::array<double, 2 * kLargest + 1> powers{};
        for (int i = -kLargest; i <= kLargest; ++i) {
            powers[static_cast<std::size_t>(i + kLargest)] = std::pow(10.0, i);
        }
        return powers;
    }();
    if (exponent < -kLargest || exponent > kLargest) {
        return std::pow(10.0, exponent);
    }
    return kPowers[static_cast<std::size_t>(exponent + kLargest)];
}

// std::round, without a call into the library for the values a length has: below 2^52 the
// whole part is what the conversion to an integer keeps, and the rest is exact. Only the sign of
// a zero may differ, which no whole number of nanometres has.
double RoundHalfAway(double x) {
    if (!(std::fabs(x) < 0x1p52)) {
        return std::round(x);
    }
    const double whole = static_cast<double>(static_cast<std::int64_t>(x));
    const double rest = x - whole;
    // Without branches: a length just below a whole number (3999999.9999999995 nm) is as common
    // as one just above, so a branch would be mispredicted half the time.
    return whole + static_cast<double>(rest >= 0.5) - static_cast<double>(rest <= -0.5);
}

}  // namespace

double ParseDecimal(std::string_view text, std::string_view what) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    // Digits are gathered as a whole number and a power of ten, so "0.1" is read as 1 / 10.
    double whole = 0;
    int decimals = 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && digits < 30) {
            whole = whole * 10 + (c - '0');
            decimals += point ? 1 : 0;
            ++digits;
        } else {
            Expected(what, text);
        }
    }
    if (digits == 0) {
        Expected(what, text);
    }
    const double value = whole / PowerOfTen(decimals);
    return negative ? -value : value;
}

int ParseCount(std::string_view text, std::string_view what) {
    if (text.empty() || text.size() > 9) {
        Expected(what, text);
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            Expected(what, text);
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::size_t NumberEnd(std::string_view text, std::size_t from) {
    for (;;) {
        if constexpr (kDigitWords) {
            // Runs of digits eight at a time; a sign, a point or the tail one by one below.
            while (from + 8 <= text.size()) {
                const int digits = DigitsInWord(LoadEight(text.data() + from));
                from += static_cast<std::size_t>(digits);
                if (digits < 8) {
                    break;
                }
            }
        }
        if (from >= text.size() || !IsNumberChar(text[from])) {
            return from;
        }
        ++from;
    }
}

double LetterValue(std::string_view text, char letter, double otherwise) {
    const std::size_t at = text.find(letter);
    if (at == std::string_view::npos) {
        return otherwise;
    }
    const std::size_t end = NumberEnd(text, at + 1);
    return ParseDecimal(text.substr(at + 1, end - at - 1), std::string("Wert nach ") + letter);
}

Nm LengthToNm(double value, double nmPerUnit) {
    const double nm = RoundHalfAway(value * nmPerUnit);
    if (!(std::fabs(nm) <= static_cast<double>(kMaxCoordinate))) {
        throw SyntaxError("Wert außerhalb von ±1 m");
    }
    return static_cast<Nm>(nm);
}

namespace {

// The plain digits of a coordinate gathered at once, the value ParseDecimal gives them; false for
// anything else: more than 15 digits, a point, a sign, or another character.
bool PlainWholeNumber(std::string_view digits, double& whole) {
    if (digits.empty() || digits.size() > 15) {
        return false;
    }
    std::uint64_t value = 0;
    std::size_t i = 0;
    if (kDigitWords && digits.size() >= 8) {
        const std::uint64_t word = LoadEight(digits.data());
        if (NonDigitBytes(word) != 0) {
            return false;
        }
        value = EightDigitsValue(word);
        i = 8;
    }
    for (; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    whole = static_cast<double>(value);
    return true;
}

}  // namespace

Nm FixedFormatToNm(std::string_view text, int integer, int decimal, bool fromLeft,
                   double nmPerUnit) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        digits.remove_prefix(1);
    }
    // The usual coordinate is plain digits and needs no search for a point; any other is read by
    // the general rules below.
    double whole = 0;
    if (!PlainWholeNumber(digits, whole)) {
        if (text.find('.') != std::string_view::npos) {
            return LengthToNm(ParseDecimal(text, "Koordinate"), nmPerUnit);
        }
        if (digits.empty() || digits.size() > 18) {
            throw SyntaxError("Koordinate erwartet statt \"" + std::string(text) + "\"");
        }
        whole = ParseDecimal(digits, "Koordinate");
    }
    const int exponent = fromLeft ? integer - static_cast<int>(digits.size()) : -decimal;
    const double value = whole * PowerOfTen(exponent);
    return LengthToNm(negative ? -value : value, nmPerUnit);
}

}  // namespace gerber
