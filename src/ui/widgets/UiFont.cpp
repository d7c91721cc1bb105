/*
 * Builds a font sized in pixels, so the screen's DPI setting does not change its size.
 */
#include "ui/widgets/UiFont.h"

namespace ui {

QFont UiFont() {
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace ui
