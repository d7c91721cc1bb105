/*
 * Gives a sans-serif font sized in pixels, independent of the screen's DPI.
 */
#include "ui/UiFont.h"

QFont UiFont() {
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
