#pragma once

#include <QByteArray>
#include <QSizeF>
#include <optional>

namespace picture {

// The physical size in inches an SVG document states with the width and height of its root
// element, in mm, cm, in, pt, pc or px (96 to the inch; a number alone is px). None when either
// is missing, a percentage or not a positive number.
std::optional<QSizeF> SvgPhysicalSize(const QByteArray& document);

}  // namespace picture
