#pragma once

#include <QString>
#include <string>

namespace ui {

// Names and sheet texts as a layout file holds them: Windows-1252 bytes. The conversion first
// composes the text (NFC), so that a letter written with a separate accent keeps its byte;
// a character that Windows-1252 cannot hold becomes '?'.
std::string ToLayoutText(const QString& text);
QString FromLayoutText(const std::string& ansi);

}  // namespace ui
