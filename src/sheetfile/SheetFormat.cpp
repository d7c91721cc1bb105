/*
 * Translates between a path's ending and a sheet format, in both directions. Endings are compared
 * in lower case and without their dot, but handed out with it.
 */
#include "sheetfile/SheetFormat.h"

#include <algorithm>
#include <cctype>

namespace sheetfile {

namespace {

// The ending after the last dot of the file's own name, in lower case.
std::string Extension(const std::string& path) {
    // Looking for the slash too keeps a folder's dot out: "v1.2/sheet" stops at the slash and has
    // no ending, "v1.2/sheet.PDF" gives "pdf".
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') {
        return {};
    }
    std::string ext = path.substr(dot + 1);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::optional<SheetFormat> FormatOfPath(const std::string& path) {
    const std::string ext = Extension(path);
    if (ext == "bmp") {
        return SheetFormat::Bmp;
    }
    if (ext == "png") {
        return SheetFormat::Png;
    }
    if (ext == "pdf") {
        return SheetFormat::Pdf;
    }
    return std::nullopt;
}

const char* ExtensionOf(SheetFormat format) {
    switch (format) {
        case SheetFormat::Bmp:
            return ".bmp";
        case SheetFormat::Png:
            return ".png";
        case SheetFormat::Pdf:
            return ".pdf";
    }
    return "";
}

}  // namespace sheetfile
