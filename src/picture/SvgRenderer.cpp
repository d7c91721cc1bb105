#include "picture/SvgRenderer.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "base/Error.h"
#include "picture/AliasedImageDevice.h"
#include "picture/SvgSize.h"

namespace picture {

namespace {

constexpr double kPixelsPerInch = 96.0;

}  // namespace

SvgRenderer::SvgRenderer(const QByteArray& file) : renderer_(std::make_unique<QSvgRenderer>()) {
    if (!renderer_->load(file)) {
        throw base::Error("Die SVG-Datei ist fehlerhaft und kann nicht gelesen werden.");
    }
    if (const auto size = SvgPhysicalSize(file)) {
        inches_ = *size;
        physical_ = true;
        return;
    }
    const QSizeF units = renderer_->viewBoxF().isEmpty() ? QSizeF(renderer_->defaultSize())
                                                         : renderer_->viewBoxF().size();
    inches_ = units / kPixelsPerInch;
}

SvgRenderer::~SvgRenderer() = default;

Picture SvgRenderer::Render(int dpi) const {
    Picture picture = StartRendering(inches_.width(), inches_.height(), dpi);
    raster::Bitmap& bitmap = picture.Bitmap;
    const QRectF page(0, 0, inches_.width() * dpi, inches_.height() * dpi);
    const int bandRows = BandRows(bitmap.Width());
    QImage band(bitmap.Width(), bandRows, QImage::Format_RGB32);
    AliasedImageDevice aliased(band);
    for (int top = 0; top < bitmap.Height(); top += bandRows) {
        const int rows = std::min(bandRows, bitmap.Height() - top);
        band.fill(Qt::white);
        {
            QPainter painter(&aliased);
            painter.translate(0, -top);
            renderer_->render(&painter, page);
        }
        StoreBand(band, bitmap, top, rows);
    }
    return picture;
}

}  // namespace picture
