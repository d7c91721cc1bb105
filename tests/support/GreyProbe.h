#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>

// Header-only and for the Qt tests only: the support libraries themselves stay free of Qt.
namespace testsupport {

// The darkest grey level inside rect: tells drawn text from an empty background in a widget's
// screenshot without depending on the font's exact pixels.
inline int DarkestIn(const QImage& image, const QRect& rect) {
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

}  // namespace testsupport
