#include "ui/FastDrawingChoice.h"

#include <QAction>
#include <QSettings>

namespace ui {

namespace {

const QString kSettingsKey = QStringLiteral("view/drawFast");

// Settings that cannot be read or written would forget the choice anyway; the item then starts
// as designed.
bool SettingsUsable(const QSettings& settings) {
    return settings.status() == QSettings::NoError && settings.isWritable();
}

}  // namespace

void FastDrawingChoice::Keep(QAction& drawFast) {
    {
        const QSettings settings;
        if (SettingsUsable(settings)) {
            drawFast.setChecked(settings.value(kSettingsKey, false).toBool());
        }
    }
    QObject::connect(&drawFast, &QAction::toggled, &drawFast, [](bool checked) {
        QSettings settings;
        if (SettingsUsable(settings)) {
            settings.setValue(kSettingsKey, checked);
        }
    });
}

}  // namespace ui
