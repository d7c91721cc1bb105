#pragma once

#include <QFont>

namespace ui {

// The windows' font: the closest installed match of the design's 8-point sans serif, small
// enough for every caption to fit at its designed place.
QFont UiFont();

}  // namespace ui
