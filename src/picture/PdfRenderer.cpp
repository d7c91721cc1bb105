#include "picture/PdfRenderer.h"

#include <poppler-qt6.h>

#include <algorithm>
#include <string>

#include "base/Error.h"

namespace picture {

PdfRenderer::PdfRenderer(const QByteArray& file)
    : document_(Poppler::Document::loadFromData(file)) {
    if (!document_) {
        throw base::Error("Die PDF-Datei ist fehlerhaft und kann nicht gelesen werden.");
    }
    if (document_->isLocked()) {
        throw base::Error(
            "Die PDF-Datei ist verschlüsselt und kann ohne Kennwort nicht gelesen werden.");
    }
    // Pure colours only: each pixel is the document's colour or the paper's, never a blend.
    document_->setRenderHint(Poppler::Document::Antialiasing, false);
    document_->setRenderHint(Poppler::Document::TextAntialiasing, false);
    document_->setRenderHint(Poppler::Document::TextHinting, false);
    document_->setPaperColor(Qt::white);
}

PdfRenderer::~PdfRenderer() = default;

int PdfRenderer::PageCount() const {
    return document_->numPages();
}

Picture PdfRenderer::Render(const RenderChoice& choice) const {
    if (choice.Page < 1 || choice.Page > PageCount()) {
        throw base::Error("Die PDF-Datei hat keine Seite " + std::to_string(choice.Page) + ".");
    }
    const std::unique_ptr<Poppler::Page> page = document_->page(choice.Page - 1);
    if (!page) {
        throw base::Error("Die PDF-Datei ist fehlerhaft und kann nicht gelesen werden.");
    }
    const QSizeF points = page->pageSizeF();
    Picture picture = StartRendering(points.width() / 72.0, points.height() / 72.0, choice.Dpi);
    raster::Bitmap& bitmap = picture.Bitmap;
    const int bandRows = BandRows(bitmap.Width());
    for (int top = 0; top < bitmap.Height(); top += bandRows) {
        const int rows = std::min(bandRows, bitmap.Height() - top);
        const QImage band =
            page->renderToImage(choice.Dpi, choice.Dpi, 0, top, bitmap.Width(), rows);
        if (band.isNull()) {
            throw base::Error("Die PDF-Seite kann nicht gezeichnet werden.");
        }
        StoreBand(band, bitmap, top, rows);
    }
    return picture;
}

}  // namespace picture
