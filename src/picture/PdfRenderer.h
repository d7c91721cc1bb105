#pragma once

#include <QByteArray>
#include <memory>

#include "picture/Picture.h"
#include "picture/RenderTarget.h"

namespace Poppler {
class Document;
}

namespace picture {

// A PDF file opened with poppler, whose pages are rendered as pictures: without antialiasing, so
// that only the document's own colours appear, at the size the page states.
class PdfRenderer final {
public:
    // Throws base::Error when the bytes are no PDF poppler can open, or when the file is
    // encrypted with a password.
    explicit PdfRenderer(const QByteArray& file);
    ~PdfRenderer();

    int PageCount() const;
    // Throws base::Error for a page that does not exist, one beyond the decoding limit at that
    // resolution, or one that fails to render.
    Picture Render(const RenderChoice& choice) const;
    // The same, handing the rows to a sink as they are rendered.
    void Render(const RenderChoice& choice, PageSink& sink) const;

private:
    std::unique_ptr<Poppler::Document> document_;
};

}  // namespace picture
