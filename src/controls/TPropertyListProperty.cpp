/*
 * Keeps one row's value and produces the text shown for it, reaching the grid through the
 * collection. SetValue maps an enumerated row's text to an index, and DisplayText maps the index
 * back to its entry. Both use the type and entries current at the call; changing those later does
 * not convert the stored value.
 */
#include "controls/TPropertyListProperty.h"

#include "controls/PropertyError.h"
#include "controls/PropertyGridLink.h"
#include "controls/TPropertyListProperties.h"

namespace controls {

TPropertyListProperty::TPropertyListProperty(TPropertyListProperties& collection)
    : collection_(collection) {}

void TPropertyListProperty::SetPropertyType(TPropertyType type) {
    if (type != type_) {
        type_ = type;
        Repaint();
    }
}

void TPropertyListProperty::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Repaint();
    }
}

void TPropertyListProperty::SetPropertyName(const QString& name) {
    if (name != name_) {
        name_ = name;
        Repaint();
    }
}

void TPropertyListProperty::SetValue(const PropertyValue& value) {
    // Converted before anything changes, so a refused text leaves the row intact. With the entries
    // Red and Green, "green" is stored as the integer 1.
    const PropertyValue stored = type_ == ptEnum ? EnumIndexFor(value) : value;
    // An equal value keeps its old kind: a row holding the integer 5 still holds an integer after
    // "5" is assigned. An empty row skips the comparison and takes whatever comes.
    if (!value_.IsEmpty() && value_.SameAs(stored)) {
        return;
    }
    value_ = stored;
    PropertyGridLink* grid = collection_.Grid();
    // The editor shows the current row, so a change to another row must not overwrite its text.
    if (grid && grid->HasEditor() && grid->CurrentIndex() == collection_.IndexOf(*this)) {
        grid->SetEditorText(DisplayText());
    }
    Repaint();
}

PropertyValue TPropertyListProperty::EnumIndexFor(const PropertyValue& value) const {
    // An index is not checked against the entries here; one out of range is stored and displays as
    // "Error".
    if (value.Kind() != vkText) {
        return value;
    }
    // Only the letters A to Z fold; other characters must match exactly.
    const QString wanted = value.AsText();
    for (int i = 0; i < enumValues_.size(); ++i) {
        const QString& entry = enumValues_[i];
        // Equal lengths keep wanted[c] within range in the loop below.
        if (entry.size() != wanted.size()) {
            continue;
        }
        bool same = true;
        for (int c = 0; c < entry.size() && same; ++c) {
            const char16_t a = entry[c].unicode();
            const char16_t b = wanted[c].unicode();
            const auto fold = [](char16_t ch) {
                return (ch >= u'a' && ch <= u'z') ? char16_t(ch - u'a' + u'A') : ch;
            };
            same = fold(a) == fold(b);
        }
        if (same) {
            // With duplicate entries, the first match wins.
            return PropertyValue(i);
        }
    }
    throw PropertyError(QStringLiteral("Invalid enumerated value"));
}

QString TPropertyListProperty::DisplayText() const {
    if (value_.IsEmpty()) {
        return QString();
    }
    static const QString kError = QStringLiteral("Error");
    // A stored value need not fit the type, such as the text "maybe" in a Boolean row; the catch
    // keeps that exception from reaching the painting code.
    try {
        switch (type_) {
            case ptBoolean:
                return value_.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
            case ptEnum:
                return EnumDisplayText();
            default:
                return value_.AsText();
        }
    } catch (const PropertyError&) {
        return kError;
    }
}

QString TPropertyListProperty::EnumDisplayText() const {
    // With three entries, 2 passes and 3 gives "Error". A fraction such as 1.5 passes too, but
    // AsInteger then throws and DisplayText shows the same word.
    if (value_.AsNumber() >= enumValues_.size()) {
        return QStringLiteral("Error");
    }
    const int index = value_.AsInteger();
    if (index < 0) {
        return QStringLiteral("Error");
    }
    return enumValues_[index];
}

void TPropertyListProperty::Repaint() {
    if (PropertyGridLink* grid = collection_.Grid()) {
        grid->RepaintRows();
    }
}

}  // namespace controls
