#pragma once

#include <array>

#include "controls/TPropertyListProperty.h"

namespace controls {
class TPropertyListBox;
}  // namespace controls

namespace ui {

// The twelve rows of the property grid beside each board, in their order.
enum PropertyRow {
    rowNaturalWidth,
    rowNaturalHeight,
    rowMirrorH,
    rowMirrorV,
    rowRotate90,
    rowInvert,
    rowScaleX,
    rowScaleY,
    rowFootprintWidth,
    rowFootprintHeight,
    rowPosX,
    rowPosY,
};
constexpr int kPropertyRowCount = rowPosY + 1;

struct PropertyRowDefinition {
    const char* name;  // UTF-8
    controls::TPropertyType type;
    bool enabled;  // whether the user may edit the row
};

// What each row is called and holds. The lower board's grid calls rowMirrorV
// kLowerMirrorVName instead.
// The names are shown through the translations of the context kPropertyRowsContext.
inline constexpr const char* kPropertyRowsContext = "ui::PropertyRows";
inline constexpr std::array<PropertyRowDefinition, kPropertyRowCount> kPropertyRows = {{
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "Originalbreite"), controls::ptString, false},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "Originalhöhe"), controls::ptString, false},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "Hor spiegeln"), controls::ptBoolean, true},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "Vert spiegeln"), controls::ptBoolean, true},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "90° Drehen"), controls::ptBoolean, true},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "Invertieren"), controls::ptBoolean, true},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "SkalierungX"), controls::ptString, true},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "SkalierungY"), controls::ptString, true},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "Zielbeite"), controls::ptInteger, false},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "Zielhöhe"), controls::ptInteger, false},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "PositionX"), controls::ptString, true},
    {QT_TRANSLATE_NOOP("ui::PropertyRows", "PositionY"), controls::ptString, true},
}};
inline constexpr const char* kLowerMirrorVName =
    QT_TRANSLATE_NOOP("ui::PropertyRows", "Vert Speigeln");

// Adds the twelve rows to an empty grid, named as on the lower board's grid when lower is set.
void AddPropertyRows(controls::TPropertyListBox& grid, bool lower);

}  // namespace ui
