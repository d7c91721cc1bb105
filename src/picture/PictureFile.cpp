/*
 * Opens a picture file and gives its contents back as a Picture or as bands of rows. Opening maps
 * the file, unpacks it if it is gzip, settles the kind and builds a renderer for PDF, SVG and
 * Gerber; the pixel formats are decoded only when read, so damage in them shows up then. Reading
 * goes by whichever renderer exists, or else by the kind. Failures from the inner functions get
 * the file's name put in front by the constructor, Read and Render.
 */
#include "picture/PictureFile.h"

#include <QByteArray>
#include <algorithm>
#include <string_view>

#include "base/Error.h"
#include "base/MappedFile.h"
#include "picture/DecodeFailure.h"
#include "picture/FileNaming.h"
#include "picture/GerberRenderer.h"
#include "picture/GzipText.h"
#include "picture/JpegDecoder.h"
#include "picture/PdfRenderer.h"
#include "picture/PngDecoder.h"
#include "picture/SvgRenderer.h"
#include "picture/TiffDecoder.h"
#include "raster/Bmp.h"

namespace picture {

namespace {

// The BMP reader words its failures in the class library's English, as the layout file's reader
// must; an imported picture's failure is said in the import's own words, as the other kinds'.
raster::Bitmap ReadBmpPicture(std::span<const std::uint8_t> bytes) {
    try {
        return raster::ReadBmpImage(bytes);
    } catch (const base::Error& failure) {
        // The match is on the reader's exact wording: a text changed there would reach the user as
        // it stands, through the rethrow below.
        const std::string_view text = failure.what();
        if (text == "Stream read error") {
            ThrowIncomplete("BMP");
        }
        if (text == "Bitmap image is not valid") {
            ThrowDamaged("BMP");
        }
        throw;
    }
}

// Refers to the bytes without copying them, so they must stay in place and unchanged while the
// result or a copy sharing it is in use.
QByteArray Wrap(std::span<const std::uint8_t> bytes) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size()));
}

}  // namespace

PictureFile::PictureFile(const std::string& path)
    : file_(std::make_unique<base::MappedFile>(path)), path_(path) {
    // The mapping above fails outside this try, so its message, which already holds the path, gets
    // no second name.
    try {
        Open();
    } catch (const base::Error& failure) {
        ThrowNamed(path_, failure);
    }
}

void PictureFile::Open() {
    auto bytes = file_->Bytes();
    // A compressed SVG is read as the SVG it unpacks to; any other packed file is none.
    if (IsGzip(bytes)) {
        // Held in a member because bytes points into this text from here on.
        svgText_ = InflateGzip(bytes);
        bytes = std::span(reinterpret_cast<const std::uint8_t*>(svgText_.constData()),
                          static_cast<std::size_t>(svgText_.size()));
    }
    kind_ = DetectKind(bytes.first(std::min(bytes.size(), kKindProbeBytes)), path_);
    // A packed PNG is recognised as Png from its unpacked bytes but must be refused: ReadNamed
    // would hand the decoder the packed bytes of the file.
    if (!svgText_.isNull() && kind_ != PictureKind::Svg) {
        kind_ = PictureKind::Unknown;
    }
    if (kind_ == PictureKind::Unknown) {
        throw base::Error(kUnsupportedFormat);
    }
    if (kind_ == PictureKind::Pdf) {
        pdf_ = std::make_unique<PdfRenderer>(Wrap(bytes));
    } else if (kind_ == PictureKind::Svg) {
        svg_ = std::make_unique<SvgRenderer>(Wrap(bytes));
    } else if (kind_ == PictureKind::Gerber) {
        gerber_ = std::make_unique<GerberRenderer>(bytes);
    }
}

// Members go in reverse order of declaration, so the renderers are gone before the unpacked text
// and the mapping they were built on.
PictureFile::~PictureFile() = default;

int PictureFile::PageCount() const {
    return pdf_ ? pdf_->PageCount() : 1;
}

Picture PictureFile::Read(const RenderChoice& choice, const ResolutionReport& report) const {
    try {
        return ReadNamed(choice, report);
    } catch (const base::Error& failure) {
        ThrowNamed(path_, failure);
    }
}

Picture PictureFile::ReadNamed(const RenderChoice& choice, const ResolutionReport& report) const {
    const auto bytes = file_->Bytes();
    if (kind_ == PictureKind::Bmp) {
        // The header is looked at first, and what it lacks is said, before the pixels may fail.
        const PictureResolution resolution = PictureResolution::Probe(
            bytes.first(std::min(bytes.size(), PictureResolution::kProbeBytes)));
        if (report) {
            report(resolution);
        }
        return Picture{ReadBmpPicture(bytes), resolution};
    }
    // Open sets at most one renderer; only the PDF one needs the page number, the others just the
    // resolution.
    Picture picture = pdf_      ? pdf_->Render(choice)
                      : svg_    ? svg_->Render(choice.Dpi)
                      : gerber_ ? gerber_->Render(choice.Dpi)
                                : DecodePixels(kind_, bytes);
    if (report) {
        report(picture.Resolution);
    }
    return picture;
}

void PictureFile::Render(const RenderChoice& choice, PageSink& sink) const {
    try {
        if (pdf_) {
            pdf_->Render(choice, sink);
        } else {
            // Whatever is no PDF is taken for an SVG without a check, so the caller must know the
            // kind.
            svg_->Render(choice.Dpi, sink);
        }
    } catch (const base::Error& failure) {
        ThrowNamed(path_, failure);
    }
}

std::string PictureFile::Notice(const RenderChoice& choice) const {
    return gerber_ ? gerber_->Notice(choice.Dpi) : std::string();
}

Picture DecodePixels(PictureKind kind, std::span<const std::uint8_t> bytes) {
    switch (kind) {
        case PictureKind::Png:
            return DecodePng(bytes);
        case PictureKind::Tiff:
            return DecodeTiff(bytes);
        case PictureKind::Jpeg:
            return DecodeJpeg(bytes);
        default:
            // The pixels are read before the resolution is probed, so a damaged BMP throws without
            // one; ReadNamed, which has to report it early, goes the other way round.
            return Picture{ReadBmpPicture(bytes),
                           PictureResolution::Probe(bytes.first(
                               std::min(bytes.size(), PictureResolution::kProbeBytes)))};
    }
}

}  // namespace picture
