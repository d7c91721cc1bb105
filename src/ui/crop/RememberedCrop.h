#pragma once

#include <QString>
#include <optional>

#include "picture/RenderTarget.h"
#include "ui/crop/BlackBounds.h"

namespace ui {

// What the crop dialog was last left with for one picture file.
struct CropMemory final {
    PixelBox Box;
    int Threshold = 0;
    // The page and resolution a document was rendered at; the box belongs to that rendering.
    picture::RenderChoice Rendering;
};

// The last crop of a picture file, kept in the settings under the file's canonical path with
// its size and modification time, so that the next import of the same file can start from it.
// A memory of the file as it was before it changed is forgotten, not offered.
class RememberedCrop final {
public:
    explicit RememberedCrop(const QString& path);

    std::optional<CropMemory> Recall() const;
    void Remember(const CropMemory& memory) const;
    void Forget() const;

private:
    QString Group() const;

    QString canonical_;
    qint64 size_ = 0;
    qint64 modified_ = 0;
};

}  // namespace ui
