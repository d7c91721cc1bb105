#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "controls/PropertyValue.h"

namespace controls {

class TPropertyListProperties;

// Chooses a row's editor and how its value is shown.
enum TPropertyType { ptString, ptInteger, ptBoolean, ptEnum, ptSpecial };

// One row of a property grid: a name, a type and a value. Changing what the row shows repaints the
// grid; nothing a row does raises the grid's change event.
class TPropertyListProperty final {
public:
    explicit TPropertyListProperty(TPropertyListProperties& collection);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TPropertyType PropertyType() const { return type_; }
    void SetPropertyType(TPropertyType type);

    const QStringList& EnumValues() const { return enumValues_; }
    void SetEnumValues(const QStringList& values) { enumValues_ = values; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const QString& PropertyName() const { return name_; }
    void SetPropertyName(const QString& name);

    const PropertyValue& Value() const { return value_; }
    // An enumerated row turns a text into the index of the matching entry, or throws
    // "Invalid enumerated value". Assigning what the row already holds changes nothing; a failed
    // comparison throws and leaves the row as it was.
    void SetValue(const PropertyValue& value);

    // The value as the grid shows it; "Error" where it cannot be shown for the row's type.
    QString DisplayText() const;

    // Called with this row when the "..." button of its editor is pressed.
    std::function<void(TPropertyListProperty& sender)> OnSpecialButtonClick;

private:
    PropertyValue EnumIndexFor(const PropertyValue& value) const;
    QString EnumDisplayText() const;
    void Repaint();

    TPropertyListProperties& collection_;
    int tag_ = 0;
    TPropertyType type_ = ptString;
    QStringList enumValues_;
    bool enabled_ = true;
    QString name_;
    PropertyValue value_;
};

}  // namespace controls
