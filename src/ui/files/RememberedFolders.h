#pragma once

#include <QString>

namespace ui {

// The folder each kind of file dialog used last, kept in the settings under a key of its own:
// the layout dialogs share one, the picture dialog has another.
class RememberedFolders final {
public:
    static const QString kLayouts;
    static const QString kPictures;

    // The folder stored under key while it still exists; otherwise, and the first time, the
    // user's documents folder, or the home folder where there is none.
    static QString Folder(const QString& key);
    // Keeps the folder of a file the user chose.
    static void Remember(const QString& key, const QString& chosenFile);
};

}  // namespace ui
