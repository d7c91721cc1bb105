#include "picture/PictureKind.h"

#include <algorithm>
#include <string_view>

#include "gerber/FileSyntax.h"

namespace picture {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

bool Contains(std::span<const std::uint8_t> bytes, std::string_view text) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return view.find(text) != std::string_view::npos;
}

// Only text is folded to lower case, and only A to Z, so ending must be given in lower case.
bool EndsWithNoCase(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - ending.size(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b + 32 : b); });
}

}  // namespace

PictureKind DetectKind(std::span<const std::uint8_t> fileStart, const std::string& path) {
    if (StartsWith(fileStart, "\x89PNG\r\n\x1a\n")) {
        return PictureKind::Png;
    }
    // Classic TIFF and BigTIFF, in either byte order.
    for (const std::string_view magic :
         {std::string_view("II*\0", 4), std::string_view("MM\0*", 4), std::string_view("II+\0", 4),
          std::string_view("MM\0+", 4)}) {
        if (StartsWith(fileStart, magic)) {
            return PictureKind::Tiff;
        }
    }
    // The start-of-image marker alone: what follows is the JPEG reader's to judge, so that a
    // file cut right behind it is called incomplete rather than unknown.
    if (StartsWith(fileStart, "\xFF\xD8")) {
        return PictureKind::Jpeg;
    }
    // Readers accept a PDF whose header comes after some bytes of junk, so a search it is.
    if (Contains(fileStart, "%PDF-")) {
        return PictureKind::Pdf;
    }
    if (StartsWith(fileStart, "BM")) {
        return PictureKind::Bmp;
    }
    if (Contains(fileStart, "<svg") || EndsWithNoCase(path, ".svg")) {
        return PictureKind::Svg;
    }
    // Fabrication files are text without a signature; the Gerber layer knows their marks.
    const std::string_view text(reinterpret_cast<const char*>(fileStart.data()), fileStart.size());
    if (gerber::DetectSyntax(text) != gerber::FileSyntax::Unknown) {
        return PictureKind::Gerber;
    }
    return PictureKind::Unknown;
}

bool IsGzip(std::span<const std::uint8_t> fileStart) {
    return StartsWith(fileStart, "\x1F\x8B");
}

}  // namespace picture
