/*
 * Opens a PDF from memory with poppler and delivers one page at a time as rows of pixels, top to
 * bottom. The constructor turns away a broken or locked file, so the other methods rely on an open
 * document without checking for one. Rendering has a single path, through a sink; returning a
 * whole Picture only puts a collecting sink at its end.
 */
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

// The header only declares Poppler::Document, and unique_ptr needs the complete type to delete it.
PdfRenderer::~PdfRenderer() = default;

int PdfRenderer::PageCount() const {
    return document_->numPages();
}

Picture PdfRenderer::Render(const RenderChoice& choice) const {
    PicturePageSink sink;
    Render(choice, sink);
    return sink.Take();
}

void PdfRenderer::Render(const RenderChoice& choice, PageSink& sink) const {
    if (choice.Page < 1 || choice.Page > PageCount()) {
        throw base::Error("Die PDF-Datei hat keine Seite " + std::to_string(choice.Page) + ".");
    }
    // choice.Page counts from 1, poppler from 0; a page within the count can still come back null.
    const std::unique_ptr<Poppler::Page> page = document_->page(choice.Page - 1);
    if (!page) {
        throw base::Error("Die PDF-Datei ist fehlerhaft und kann nicht gelesen werden.");
    }
    const QSizeF points = page->pageSizeF();
    // Page sizes come in points of 1/72 inch: 612 points are 8.5 inches, so 5100 pixels at 600
    // dpi.
    const PictureSize size =
        RenderedSize(points.width() / 72.0, points.height() / 72.0, choice.Dpi);
    sink.Begin(size.Width, size.Height, PictureResolution::Rendered(choice.Dpi));
    // Each band interprets the whole page again, so bands are as tall as memory allows: an A4
    // page at 1200 dpi is one.
    const int bandRows = BandRows(size.Width);
    for (int top = 0; top < size.Height; top += bandRows) {
        // The last band takes what is left: 2500 rows in bands of 1000 give 1000, 1000 and 500.
        const int rows = std::min(bandRows, size.Height - top);
        QImage band = page->renderToImage(choice.Dpi, choice.Dpi, 0, top, size.Width, rows);
        if (band.isNull()) {
            throw base::Error("Die PDF-Seite kann nicht gezeichnet werden.");
        }
        DeliverBand(band, size.Width, top, rows, sink);
    }
}

}  // namespace picture
