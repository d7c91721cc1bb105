#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <string>

#include "picture/Picture.h"
#include "picture/PictureKind.h"
#include "picture/RenderTarget.h"

namespace base {
class MappedFile;
}

namespace picture {

class GerberRenderer;
class PdfRenderer;
class SvgRenderer;

// One picture file of any kind the program imports, opened to be read: BMP with the program's
// own reader, PNG, TIFF and JPEG with their libraries, PDF, SVG and a board's Gerber or Excellon
// file rendered at a chosen resolution. Every kind ends in the same Picture.
class PictureFile final {
public:
    // Throws base::Error("Cannot open file <path>") when the file cannot be read. Every other
    // failure names the file first ("<name>: ..."): one that is no picture the program reads
    // (kUnsupportedFormat), and the document's own failure when a PDF or SVG cannot be opened
    // (an encrypted PDF says so). A gzip-compressed SVG (.svgz) is read as its SVG.
    explicit PictureFile(const std::string& path);
    ~PictureFile();

    PictureKind Kind() const { return kind_; }
    // Whether the file is a document to be rendered at a chosen resolution.
    bool IsDocument() const { return picture::IsDocument(kind_); }
    // The pages a PDF has; 1 for every other kind.
    int PageCount() const;

    // Told the resolution as soon as it is known: for a BMP before its pixels are read, as the
    // program always did, for the other kinds once they are decoded.
    using ResolutionReport = std::function<void(const PictureResolution&)>;

    // Decodes or renders the picture; choice matters only for documents. Throws base::Error for
    // a damaged file and for a picture beyond the decoding limit, which is refused before it is
    // decoded; the text names the file first.
    Picture Read(const RenderChoice& choice = {}, const ResolutionReport& report = {}) const;
    // Renders a PDF's or SVG's page into a sink, band by band; the file must be one of them.
    void Render(const RenderChoice& choice, PageSink& sink) const;

    // What the user should be told about the picture at that choice, as a core text (a Gerber
    // aperture too narrow to survive printing); empty when nothing.
    std::string Notice(const RenderChoice& choice) const;

private:
    void Open();
    Picture ReadNamed(const RenderChoice& choice, const ResolutionReport& report) const;

    std::unique_ptr<base::MappedFile> file_;
    std::string path_;
    QByteArray svgText_;  // the text of a compressed SVG, unpacked
    PictureKind kind_ = PictureKind::Bmp;
    std::unique_ptr<PdfRenderer> pdf_;
    std::unique_ptr<SvgRenderer> svg_;
    std::unique_ptr<GerberRenderer> gerber_;
};

// Decodes the bytes of a file of a known kind that is no document, as PictureFile::Read does.
Picture DecodePixels(PictureKind kind, std::span<const std::uint8_t> bytes);

}  // namespace picture
