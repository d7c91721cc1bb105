/*
 * Keeps the list of recent layout paths in the application settings. Load, Store and Added all
 * pass their list through Cleaned, so the same rules hold on reading, writing and adding.
 */
#include "ui/files/RecentLayouts.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ui {

namespace {

const QString kSettingsKey = QStringLiteral("RecentLayouts");

}  // namespace

QStringList RecentLayouts::Load() {
    return Cleaned(QSettings().value(kSettingsKey).toStringList());
}

void RecentLayouts::Store(const QStringList& paths) {
    QSettings().setValue(kSettingsKey, Cleaned(paths));
}

QStringList RecentLayouts::Added(const QStringList& paths, const QString& path) {
    QStringList added = paths;
    // The new path goes in front before cleaning, so its older copy further down is the one
    // dropped as a repeat.
    added.prepend(QFileInfo(path).absoluteFilePath());
    return Cleaned(added);
}

QStringList RecentLayouts::Cleaned(const QStringList& entries) {
    QStringList cleaned;
    for (const QString& entry : entries) {
        // Counts kept entries, not those read: skipped ones use up no place.
        if (cleaned.size() == kMaxCount) {
            break;
        }
        if (entry.isEmpty() || !QDir::isAbsolutePath(entry)) {
            continue;
        }
        // Cleaning comes before the comparison, so "/a/../b.pla" and "/b.pla" count as one entry.
        const QString path = QDir::cleanPath(entry);
        if (!cleaned.contains(path)) {
            cleaned.append(path);
        }
    }
    return cleaned;
}

}  // namespace ui
