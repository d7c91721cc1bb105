#include "cli/PageFile.h"

#include <charconv>

#include "cli/UsageError.h"
#include "sheetfile/SheetFileWriter.h"
#include "sheetfile/SheetFormat.h"

namespace cli {

namespace {

// Beyond this an A4 page no longer fits a bitmap; below it every size fits an int.
constexpr int kMaxDpi = 10000;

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
    if (!sheetfile::FormatOfPath(path)) {
        throw UsageError("OUT must end in .bmp, .png or .pdf: " + path);
    }
}

void WritePageFile(const raster::Bitmap& page, int dpi, const std::string& path) {
    CheckPageFileName(path);
    sheetfile::WriteSheetFile(page, dpi, *sheetfile::FormatOfPath(path), path);
}

}  // namespace cli
