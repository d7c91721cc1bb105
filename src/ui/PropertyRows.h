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
inline constexpr std::array<PropertyRowDefinition, kPropertyRowCount> kPropertyRows = {{
    {"Originalbreite", controls::ptString, false},
    {"Originalhöhe", controls::ptString, false},
    {"Hor spiegeln", controls::ptBoolean, true},
    {"Vert spiegeln", controls::ptBoolean, true},
    {"90° Drehen", controls::ptBoolean, true},
    {"Invertieren", controls::ptBoolean, true},
    {"SkalierungX", controls::ptString, true},
    {"SkalierungY", controls::ptString, true},
    {"Zielbeite", controls::ptInteger, false},
    {"Zielhöhe", controls::ptInteger, false},
    {"PositionX", controls::ptString, true},
    {"PositionY", controls::ptString, true},
}};
inline constexpr const char* kLowerMirrorVName = "Vert Speigeln";

// Adds the twelve rows to an empty grid, named as on the lower board's grid when lower is set.
void AddPropertyRows(controls::TPropertyListBox& grid, bool lower);

}  // namespace ui
