#include "cli/SheetCommand.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "cli/MonoPngWriter.h"
#include "cli/PdfSheetWriter.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"
#include "raster/Bmp.h"
#include "render/SheetBitmap.h"

namespace cli {

namespace {

// Beyond this an A4 page no longer fits a bitmap; below it every size fits an int.
constexpr int kMaxDpi = 10000;

struct SheetOptions {
    int dpi = 300;
    bool black1 = false;
    bool black2 = false;
};

int Dpi(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxDpi) {
        throw UsageError("--dpi must be a whole number from 1 to 10000: " + text);
    }
    return value;
}

SheetOptions ParseOptions(const std::vector<std::string>& args) {
    SheetOptions options;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--dpi" && i + 1 < args.size()) {
            options.dpi = Dpi(args[++i]);
        } else if (args[i] == "--black1") {
            options.black1 = true;
        } else if (args[i] == "--black2") {
            options.black2 = true;
        } else {
            throw UsageError("unknown option " + args[i]);
        }
    }
    return options;
}

std::string Extension(const std::string& path) {
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') {
        return {};
    }
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The page the preview would show for this layout, at the asked resolution.
raster::Bitmap ComposeSheet(const io::Layout& layout, const SheetOptions& options) {
    const render::PrintSheet sheet{layout.PlatineO,
                                   layout.PlatineU,
                                   options.black1,
                                   options.black2,
                                   model::AnsiToUtf8(layout.Title),
                                   model::AnsiToUtf8(layout.Foot1),
                                   model::AnsiToUtf8(layout.Foot2)};
    model::NullProgress progress;
    return render::ComposeSheetBitmap(sheet, options.dpi, progress);
}

}  // namespace

int RunSheet(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("sheet needs LAYOUT.pla OUT");
    }
    const std::string& out = args[1];
    const std::string ext = Extension(out);
    if (ext != "bmp" && ext != "png" && ext != "pdf") {
        throw UsageError("OUT must end in .bmp, .png or .pdf: " + out);
    }
    const SheetOptions options = ParseOptions(args);
    model::NullProgress progress;
    const raster::Bitmap page = ComposeSheet(io::LoadLayout(args[0], progress), options);
    if (ext == "pdf") {
        WritePdfSheet(page, options.dpi, out);
    } else if (ext == "png") {
        WriteMonoPngFile(page, options.dpi, out);
    } else {
        raster::WriteMonoBmpFile(page, out);
    }
    return 0;
}

}  // namespace cli
