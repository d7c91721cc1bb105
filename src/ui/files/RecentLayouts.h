#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The layouts opened or saved last, newest first, as the settings keep them between runs.
// Every read cleans what it finds: entries that are no absolute path, repeats and anything past
// the eighth are dropped, so damaged settings are ignored and replaced on the next change.
class RecentLayouts final {
public:
    static constexpr int kMaxCount = 8;

    static QStringList Load();
    static void Store(const QStringList& paths);

    // The list with path in front, once; relative paths are made absolute first.
    static QStringList Added(const QStringList& paths, const QString& path);
    // What a stored value of the settings means as a list of layouts.
    static QStringList Cleaned(const QStringList& entries);
};

}  // namespace ui
