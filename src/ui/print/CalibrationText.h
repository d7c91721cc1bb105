#pragma once

#include <QDate>
#include <QString>
#include <string>
#include <vector>

namespace ui {

// The calibration page's paragraphs in the interface's language, with the printer, its
// resolution and the date as the page states them.
std::vector<std::string> CalibrationParagraphs(const QString& printerName, int dpiX, int dpiY,
                                               const QString& date);

// A date as the user's locale writes it in short, whatever the interface's language; the C
// locale, which has no custom of its own, gets the ISO form.
QString CalibrationDate(const QDate& date);

}  // namespace ui
