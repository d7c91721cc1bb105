/*
 * Turns the calibration page's text into the interface's language paragraph by paragraph, and
 * writes its date by the system locale instead.
 */
#include "ui/print/CalibrationText.h"

#include <QLocale>

#include "render/CalibrationPage.h"
#include "ui/common/CoreTexts.h"

namespace ui {

std::vector<std::string> CalibrationParagraphs(const QString& printerName, int dpiX, int dpiY,
                                               const QString& date) {
    std::vector<std::string> paragraphs =
        render::CalibrationLines({printerName.toStdString(), dpiX, dpiY, date.toStdString()});
    for (std::string& paragraph : paragraphs) {
        // Each paragraph reaches the translation with printer, resolution and date already in it,
        // so TranslateCoreText has to cope with varying values.
        paragraph = TranslateCoreText(QString::fromStdString(paragraph)).toStdString();
    }
    return paragraphs;
}

QString CalibrationDate(const QDate& date) {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) {
        return date.toString(Qt::ISODate);
    }
    return locale.toString(date, QLocale::ShortFormat);
}

}  // namespace ui
