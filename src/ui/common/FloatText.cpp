#include "ui/common/FloatText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace ui {

namespace {

bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool IsAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

qsizetype SkipBlanks(const QString& text, qsizetype at) {
    while (at < text.size() && text[at] == QLatin1Char(' ')) {
        ++at;
    }
    return at;
}

// Collects the number in C syntax ("-12.5") while checking the strict syntax; empty on a breach.
std::optional<std::string> CanonicalNumber(const QString& text, const QString& decimalSeparator) {
    std::string number;
    qsizetype at = SkipBlanks(text, 0);
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
        number += static_cast<char>(text[at].unicode());
        ++at;
    }
    bool digits = false;
    bool separator = false;
    while (at < text.size()) {
        if (IsAsciiDigit(text[at])) {
            number += static_cast<char>(text[at].unicode());
            digits = true;
            ++at;
        } else if (!separator && !decimalSeparator.isEmpty() &&
                   QStringView(text).sliced(at).startsWith(decimalSeparator)) {
            number += '.';
            separator = true;
            at += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (!digits || SkipBlanks(text, at) != text.size()) {
        return std::nullopt;
    }
    return number;
}

// Whether a canonical number has no non-zero digit before its decimal point, so that a range
// error can only mean it is too small.
bool IsTiny(const std::string& number) {
    for (char c : number) {
        if (c == '.') {
            return true;
        }
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

QString WalkFloatText(const QString& text, const QString& decimalSeparator) {
    QString result = text;
    // From the end, so that replacing a character by a longer separator or deleting one leaves
    // the positions still to visit where they were.
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        const QChar c = result[i];
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            result.replace(i, 1, decimalSeparator);
        } else if (IsAsciiLetter(c)) {
            result.remove(i, 1);
        }
    }
    return result;
}

std::optional<float> ParseFloatText(const QString& text, const QString& decimalSeparator) {
    const std::optional<std::string> number = CanonicalNumber(text, decimalSeparator);
    if (!number) {
        return std::nullopt;
    }
    // from_chars ignores the process locale, which Qt sets from the environment, and reports
    // a value past the double range instead of returning infinity.
    double value = 0.0;
    const char* first = number->data();
    const char* last = first + number->size();
    if (*first == '+') {
        ++first;  // from_chars takes no plus sign
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range && end == last && IsTiny(*number)) {
        // Too small even for a double: within the float range, it reads as zero.
        return first[0] == '-' ? -0.0f : 0.0f;
    }
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    // Past the float range the conversion below would be undefined.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<float> ReadFloatText(const QString& text, const QString& decimalSeparator) {
    return ParseFloatText(WalkFloatText(text, decimalSeparator), decimalSeparator);
}

}  // namespace ui
