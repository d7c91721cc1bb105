/*
 * Validates the resolution and the output name, and hands a finished page to the BMP, PNG or PDF
 * writer. The check and the write take the extension from the same helper, so they agree on a name
 * such as OUT.PDF. WritePageFile itself rejects no name, so CheckPageFileName has to come first.
 */
#include "cli/PageFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "cli/MonoPngWriter.h"
#include "cli/PdfSheetWriter.h"
#include "cli/UsageError.h"
#include "raster/Bmp.h"

namespace cli {

namespace {

// Beyond this an A4 page no longer fits a bitmap; below it every size fits an int.
constexpr int kMaxDpi = 10000;

std::string Extension(const std::string& path) {
    // Stopping at a slash too keeps a dot in a folder name from counting: "a.b/page" has no
    // extension.
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') {
        return {};
    }
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

int ParseDpi(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "300x"; a number too large for int comes back as
    // an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxDpi) {
        throw UsageError("--dpi must be a whole number from 1 to 10000: " + text);
    }
    return value;
}

void CheckPageFileName(const std::string& path) {
    const std::string ext = Extension(path);
    if (ext != "bmp" && ext != "png" && ext != "pdf") {
        throw UsageError("OUT must end in .bmp, .png or .pdf: " + path);
    }
}

void WritePageFile(const raster::Bitmap& page, int dpi, const std::string& path) {
    const std::string ext = Extension(path);
    if (ext == "pdf") {
        WritePdfSheet(page, dpi, path);
    } else if (ext == "png") {
        WriteMonoPngFile(page, dpi, path);
    } else {
        raster::WriteMonoBmpFile(page, path);
    }
}

}  // namespace cli
