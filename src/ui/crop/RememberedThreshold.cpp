/*
 * Keeps one threshold per kind of picture in the settings, checking it on reading, not on writing.
 */
#include "ui/crop/RememberedThreshold.h"

#include <QSettings>
#include <QString>

#include "picture/Threshold.h"

namespace ui {

namespace {

QString KeyOf(picture::PictureKind kind) {
    // Indexed by the enum's value, so the names must follow the order of PictureKind.
    static const char* const names[] = {"bmp", "png", "tiff",   "jpeg",
                                        "pdf", "svg", "gerber", "other"};
    return QStringLiteral("threshold/") + QLatin1String(names[static_cast<int>(kind)]);
}

}  // namespace

int RememberedThreshold(picture::PictureKind kind) {
    bool isNumber = false;
    const int stored = QSettings().value(KeyOf(kind)).toInt(&isNumber);
    // 0 and 100 are valid; 101 or a text gives the default.
    return isNumber && stored >= 0 && stored <= 100 ? stored : picture::DefaultThreshold(kind);
}

void RememberThreshold(picture::PictureKind kind, int percent) {
    QSettings().setValue(KeyOf(kind), percent);
}

}  // namespace ui
