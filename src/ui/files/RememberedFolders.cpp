/*
 * Stores one folder per key in the application settings and finds a usable starting folder for a
 * dialog. Remember writes the folder without testing it; Folder tests it on each read, since it
 * may have vanished in between.
 */
#include "ui/files/RememberedFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ui {

namespace {

const QString kGroup = QStringLiteral("Folders/");

bool IsFolder(const QString& path) {
    // The absolute path test keeps a stored relative path from being resolved against the working
    // directory.
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

}  // namespace

const QString RememberedFolders::kLayouts = QStringLiteral("Layouts");
const QString RememberedFolders::kPictures = QStringLiteral("Pictures");

QString RememberedFolders::Folder(const QString& key) {
    const QString stored = QSettings().value(kGroup + key).toString();
    if (IsFolder(stored)) {
        return stored;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (IsFolder(documents)) {
        return documents;
    }
    return QDir::homePath();
}

void RememberedFolders::Remember(const QString& key, const QString& chosenFile) {
    // Only the directory part is kept: "/home/x/a.pla" stores "/home/x".
    QSettings().setValue(kGroup + key, QFileInfo(chosenFile).absolutePath());
}

}  // namespace ui
