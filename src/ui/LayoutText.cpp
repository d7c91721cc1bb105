/*
 * Converts layout texts between QString and ANSI bytes, composing accents first so "u" plus
 * diaeresis becomes "ü".
 */
#include "ui/LayoutText.h"

#include "model/Ansi.h"

std::string ToLayoutText(const QString& text) {
    return Utf8ToAnsi(text.normalized(QString::NormalizationForm_C).toStdString());
}

QString FromLayoutText(const std::string& ansi) {
    return QString::fromStdString(AnsiToUtf8(ansi));
}
