#pragma once

#include <QByteArray>
#include <QSizeF>
#include <memory>

#include "picture/Picture.h"
#include "picture/RenderTarget.h"

class QSvgRenderer;

namespace picture {

// An SVG document opened with Qt SVG and rendered as a picture without antialiasing, at the
// size its root element states, or at 96 user units to the inch when it states none.
class SvgRenderer final {
public:
    // Throws base::Error when Qt SVG cannot read the document.
    explicit SvgRenderer(const QByteArray& file);
    ~SvgRenderer();

    // Whether the document states its size in physical units.
    bool HasPhysicalSize() const { return physical_; }
    // Throws base::Error for a picture beyond the decoding limit at that resolution.
    Picture Render(int dpi) const;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    QSizeF inches_;
    bool physical_ = false;
};

}  // namespace picture
