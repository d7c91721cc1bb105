#pragma once

#include <array>

#include "controls/TPropertyListProperty.h"

class TPropertyListBox;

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

struct PropertyRowSpec {
    const char* name;  // UTF-8
    TPropertyType type;
    bool enabled;  // whether the user may edit the row
};

// What each row is called and holds. The lower board's grid calls rowMirrorV
// kLowerMirrorVName instead.
inline constexpr std::array<PropertyRowSpec, kPropertyRowCount> kPropertyRows = {{
    {"Originalbreite", ptString, false},
    {"Originalhöhe", ptString, false},
    {"Hor spiegeln", ptBoolean, true},
    {"Vert spiegeln", ptBoolean, true},
    {"90° Drehen", ptBoolean, true},
    {"Invertieren", ptBoolean, true},
    {"SkalierungX", ptString, true},
    {"SkalierungY", ptString, true},
    {"Zielbeite", ptInteger, false},
    {"Zielhöhe", ptInteger, false},
    {"PositionX", ptString, true},
    {"PositionY", ptString, true},
}};
inline constexpr const char* kLowerMirrorVName = "Vert Speigeln";

// Adds the twelve rows to an empty grid, named as on the lower board's grid when lower is set.
void AddPropertyRows(TPropertyListBox& grid, bool lower);
