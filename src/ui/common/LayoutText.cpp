/*
 * Converts text between Qt strings and a layout file's ANSI bytes, passing through UTF-8 both
 * ways.
 */
#include "ui/common/LayoutText.h"

#include "model/Ansi.h"

namespace ui {

std::string ToLayoutText(const QString& text) {
    return model::Utf8ToAnsi(text.normalized(QString::NormalizationForm_C).toStdString());
}

QString FromLayoutText(const std::string& ansi) {
    return QString::fromStdString(model::AnsiToUtf8(ansi));
}

}  // namespace ui
