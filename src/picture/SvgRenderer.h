#pragma once

#include <QByteArray>
#include <QSizeF>
#include <memory>

#include "picture/Picture.h"
#include "picture/RenderTarget.h"

struct _RsvgHandle;

namespace picture {

// An SVG document opened with librsvg and rendered as a picture without antialiasing, at the
// size its root element states, or at 96 user units to the inch when it states none. The
// document reads nothing but itself: images and other resources it names by a path or URL are
// left out, while images inline in data: URLs are drawn. Coordinates reach the rasteriser only
// after the document's scale is applied, so a drawing in nanometres strokes at its true width.
class SvgRenderer final {
public:
    // Throws base::Error when librsvg cannot read the document.
    explicit SvgRenderer(const QByteArray& file);
    ~SvgRenderer();

    // Whether the document states its size in physical units.
    bool HasPhysicalSize() const { return physical_; }
    // Throws base::Error for a picture beyond the decoding limit at that resolution, or one that
    // fails to render.
    Picture Render(int dpi) const;
    // The same, handing the rows to a sink as they are rendered.
    void Render(int dpi, PageSink& sink) const;

private:
    struct HandleRelease {
        void operator()(_RsvgHandle* handle) const;
    };
    std::unique_ptr<_RsvgHandle, HandleRelease> handle_;
    QSizeF inches_;
    bool physical_ = false;
};

}  // namespace picture
