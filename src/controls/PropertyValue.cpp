/*
 * Holds one value in the field that kind_ selects and converts it on request; the fields of the
 * other kinds keep their defaults. AsInteger builds on AsNumber, and SameAs on AsBoolean and
 * AsNumber, so a conversion that fails in any of them ends in ThrowConversion.
 */
#include "controls/PropertyValue.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "controls/PropertyError.h"

namespace controls {

PropertyValue::PropertyValue(const QString& text) : kind_(vkText), text_(text) {}

PropertyValue::PropertyValue(const char* utf8) : kind_(vkText), text_(QString::fromUtf8(utf8)) {}

PropertyValue::PropertyValue(bool value) : kind_(vkBoolean), boolean_(value) {}

PropertyValue::PropertyValue(int value) : kind_(vkInteger), integer_(value) {}

QString PropertyValue::AsText() const {
    switch (kind_) {
        case vkEmpty:
            return QString();
        case vkText:
            return text_;
        case vkInteger:
            return QString::number(integer_);
        case vkBoolean:
            return boolean_ ? QStringLiteral("True") : QStringLiteral("False");
    }
    return QString();
}

bool PropertyValue::AsBoolean() const {
    switch (kind_) {
        case vkEmpty:
            return false;
        case vkInteger:
            return integer_ != 0;
        case vkBoolean:
            return boolean_;
        case vkText:
            break;
    }
    if (text_.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text_.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    // Blanks are trimmed for the number only: " 1 " is true, while " True" matches neither word,
    // fails as a number and throws.
    bool ok = false;
    const double number = QLocale().toDouble(text_.trimmed(), &ok);
    if (!ok) {
        ThrowConversion("Boolean");
    }
    return number != 0.0;
}

double PropertyValue::AsNumber() const {
    switch (kind_) {
        case vkEmpty:
            return 0.0;
        case vkInteger:
            return integer_;
        case vkBoolean:
            // ThrowConversion does not return, so this case cannot fall through to the text
            // parsing.
            ThrowConversion("Double");
        case vkText:
            break;
    }
    bool ok = false;
    const double number = QLocale().toDouble(text_.trimmed(), &ok);
    if (!ok) {
        ThrowConversion("Double");
    }
    return number;
}

int PropertyValue::AsInteger() const {
    if (kind_ == vkInteger) {
        return integer_;
    }
    const double number = AsNumber();
    // A fraction, an infinity or a number beyond int has no integer value; casting it would be
    // undefined.
    const bool whole = std::isfinite(number) && std::trunc(number) == number;
    // Both limits are themselves allowed: with a 32-bit int, 2147483647 passes and 2147483648
    // throws.
    if (!whole || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        ThrowConversion("Integer");
    }
    return static_cast<int>(number);
}

bool PropertyValue::SameAs(const PropertyValue& other) const {
    // Empty is settled first, because the conversions below would make it equal to 0 and to False.
    if (kind_ == vkEmpty || other.kind_ == vkEmpty) {
        return kind_ == other.kind_;
    }
    if (kind_ == other.kind_) {
        switch (kind_) {
            case vkText:
                return text_ == other.text_;
            case vkInteger:
                return integer_ == other.integer_;
            default:
                return boolean_ == other.boolean_;
        }
    }
    // Booleans must be handled before the numeric comparison, since AsNumber throws for them. The
    // integer 5 and the text "5" both equal True here.
    if (kind_ == vkBoolean || other.kind_ == vkBoolean) {
        return AsBoolean() == other.AsBoolean();
    }
    // Only a text and an integer are left: "007" equals 7, and "abc" throws.
    return AsNumber() == other.AsNumber();
}

void PropertyValue::ThrowConversion(const char* target) const {
    // Indexed by kind_, so the order must follow ValueKind.
    static const char* const kKindNames[] = {"Empty", "String", "Integer", "Boolean"};
    throw PropertyError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(QLatin1String(kKindNames[kind_]), QLatin1String(target)));
}

}  // namespace controls
