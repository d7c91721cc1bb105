#include "sheetfile/PdfSheetWriter.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "io/AtomicFile.h"
#include "sheetfile/Group4Encoder.h"

namespace sheetfile {

namespace {

// A4 in PostScript points.
constexpr double kA4Width = 21.0 / 2.54 * 72.0;
constexpr double kA4Height = 29.7 / 2.54 * 72.0;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// Collects the file's bytes and the offset of every object for the cross-reference table.
class PdfBuilder final {
public:
    PdfBuilder() { Append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

    void Object(const std::string& body) {
        Begin();
        Append(body + "\nendobj\n");
    }

    void StreamObject(const std::string& dictionary, const std::vector<std::uint8_t>& data) {
        Begin();
        Append("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        Append("\nendstream\nendobj\n");
    }

    std::vector<std::uint8_t> Finish() {
        const std::size_t xref = bytes_.size();
        Append("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
        for (std::size_t offset : offsets_) {
            char entry[32];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            Append(entry);
        }
        Append("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
               " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
        return std::move(bytes_);
    }

private:
    void Begin() {
        offsets_.push_back(bytes_.size());
        Append(std::to_string(offsets_.size()) + " 0 obj\n");
    }
    void Append(const std::string& text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> offsets_;
};

std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// The page bitmap as a 1-bit grey image in CCITT Group 4, the standard compression for 1-bit
// images: about as tight as zlib's best level on artwork, at a fifteenth of its time.
std::string ImageDictionary(const raster::Bitmap& page) {
    const std::string columns = std::to_string(page.Width());
    const std::string rows = std::to_string(page.Height());
    return "/Type /XObject /Subtype /Image /Width " + columns + " /Height " + rows +
           " /ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /CCITTFaxDecode /DecodeParms << "
           "/K -1 /Columns " +
           columns + " /Rows " + rows + " /BlackIs1 true >>";
}

}  // namespace

void WritePdfSheet(const raster::Bitmap& page, int dpi, const std::string& path) {
    const double width = page.Width() * 72.0 / dpi;
    const double height = page.Height() * 72.0 / dpi;
    // The page composer takes its drawable area to lie centred on the sheet, so does the image.
    const std::string placement = Number(width) + " 0 0 " + Number(height) + " " +
                                  Number((kA4Width - width) / 2) + " " +
                                  Number((kA4Height - height) / 2) + " cm";
    PdfBuilder pdf;
    pdf.Object("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.Object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.Object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(kA4Width) + " " +
               Number(kA4Height) +
               "] /Resources << /XObject << /Im0 4 0 R >> >> /Contents 5 0 R >>");
    pdf.StreamObject(ImageDictionary(page), EncodeGroup4(page));
    pdf.StreamObject("", Text("q " + placement + " /Im0 Do Q"));
    io::AtomicFile file(path);
    file.Write(pdf.Finish());
    file.Commit();
}

}  // namespace sheetfile
