#pragma once

#include <QString>

namespace controls {

// What a grid row's value currently holds.
enum ValueKind { vkEmpty, vkText, vkInteger, vkBoolean };

// The value of a grid row: empty, a text, an integer or a Boolean, with the conversions the grid
// and its host rely on. Conversions that cannot succeed throw PropertyError.
class PropertyValue final {
public:
    PropertyValue() = default;
    PropertyValue(const QString& text);  // NOLINT: a text converts implicitly, like the others
    PropertyValue(const char* utf8);     // keeps string literals from turning into a Boolean
    PropertyValue(bool value);
    PropertyValue(int value);

    ValueKind Kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == vkEmpty; }

    // Empty gives the empty text, an integer its decimal digits, a Boolean "True" or "False".
    QString AsText() const;
    // A text converts when it is "True" or "False" in any letter case, or a number (true when
    // not 0); an integer is true when not 0; empty is false.
    bool AsBoolean() const;
    // A text converts when it is a number in the default locale (the user's, unless the program set
    // another); empty is 0. A Boolean has no numeric value.
    double AsNumber() const;
    // AsNumber, which must also be a whole number within the range of int.
    int AsInteger() const;

    // Equality as the rows decide whether an assignment changes anything: texts by their
    // characters (letter case included), like kinds by value, a text and a Boolean as Booleans, a
    // text and an integer as numbers, an integer and a Boolean as Booleans. Empty equals only
    // empty. Throws when a needed conversion fails.
    bool SameAs(const PropertyValue& other) const;

private:
    [[noreturn]] void ThrowConversion(const char* target) const;

    ValueKind kind_ = vkEmpty;
    QString text_;
    int integer_ = 0;
    bool boolean_ = false;
};

}  // namespace controls
