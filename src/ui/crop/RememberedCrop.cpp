/*
 * Stores and finds the last crop of one picture file in the settings. The constructor takes the
 * file's canonical path, size and modification time once; Recall compares the stored values with
 * these, and Remember writes them beside the crop. A file changed later is noticed only by an
 * object constructed after the change.
 */
#include "ui/crop/RememberedCrop.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

namespace ui {

RememberedCrop::RememberedCrop(const QString& path) {
    const QFileInfo info(path);
    // Empty when the file does not exist; Recall and Remember then do nothing.
    canonical_ = info.canonicalFilePath();
    size_ = info.size();
    modified_ = info.lastModified().toMSecsSinceEpoch();
}

// Paths hold characters a settings key must not, so the key is a digest of the path, and the
// path itself is kept inside to tell two paths of one digest apart.
QString RememberedCrop::Group() const {
    const QByteArray digest =
        QCryptographicHash::hash(canonical_.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("crop/") + QString::fromLatin1(digest);
}

std::optional<CropMemory> RememberedCrop::Recall() const {
    if (canonical_.isEmpty()) {
        return std::nullopt;
    }
    QSettings settings;
    settings.beginGroup(Group());
    // A missing entry reads as an empty string, so this covers a file never remembered as well as
    // another path with the same digest.
    if (settings.value("path").toString() != canonical_) {
        return std::nullopt;
    }
    if (settings.value("size").toLongLong() != size_ ||
        settings.value("modified").toLongLong() != modified_) {
        settings.endGroup();
        Forget();
        return std::nullopt;
    }
    CropMemory memory;
    memory.Box = {settings.value("left").toInt(), settings.value("top").toInt(),
                  settings.value("right").toInt(), settings.value("bottom").toInt()};
    memory.Threshold = settings.value("threshold").toInt();
    // Entries without a page or resolution fall back to page 1 and the default resolution.
    memory.Rendering.Page = settings.value("page", 1).toInt();
    memory.Rendering.Dpi = settings.value("dpi", picture::kDefaultRenderDpi).toInt();
    return memory;
}

void RememberedCrop::Remember(const CropMemory& memory) const {
    if (canonical_.isEmpty()) {
        return;
    }
    QSettings settings;
    settings.beginGroup(Group());
    settings.setValue("path", canonical_);
    settings.setValue("size", size_);
    settings.setValue("modified", modified_);
    settings.setValue("left", memory.Box.Left);
    settings.setValue("top", memory.Box.Top);
    settings.setValue("right", memory.Box.Right);
    settings.setValue("bottom", memory.Box.Bottom);
    settings.setValue("threshold", memory.Threshold);
    settings.setValue("page", memory.Rendering.Page);
    settings.setValue("dpi", memory.Rendering.Dpi);
}

void RememberedCrop::Forget() const {
    // Removing the group drops all its keys at once, the path included.
    QSettings().remove(Group());
}

}  // namespace ui
