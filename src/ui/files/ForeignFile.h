#pragma once

#include <QCoreApplication>
#include <QString>

namespace ui {

// Tells a file that is no layout at all from a damaged layout before it is read, so that the
// user hears what the file is instead of a decompression error.
class ForeignFile final {
    Q_DECLARE_TR_FUNCTIONS(ui::ForeignFile)
public:
    // The words for a file that cannot be a layout: "bild.png ist keine Veltrano-Layoutdatei.",
    // and for a picture the import reads, where pictures go instead. Empty for a file that
    // starts like a layout (sound or damaged) and for one that cannot be read, which the
    // reader reports itself.
    static QString Explain(const QString& path);
};

}  // namespace ui
