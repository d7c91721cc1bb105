/*
 * Runs the sheet command: it checks the arguments, loads the layout, composes the page and writes
 * it. SheetOptions carries the parsed options to the composition, and its dpi also goes to the
 * writer, so that the file's true size matches the pixels.
 */
#include "cli/SheetCommand.h"

#include <charconv>

#include "cli/PageFile.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"
#include "render/SheetBitmap.h"

namespace cli {

namespace {

struct SheetOptions {
    int dpi = 300;
    bool black1 = false;
    bool black2 = false;
    render::PrintCorrection correction;
};

float Factor(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number, as in "1.0x", is refused along with factors out of range.
    if (error != std::errc() || end != text.data() + text.size() ||
        !render::IsUsableFactor(value)) {
        throw UsageError("--correct needs two factors from 0.9 to 1.1, as X,Y: " + text);
    }
    return value;
}

// "1.0042,0.9987": the factors across and down.
render::PrintCorrection Correction(const std::string& text) {
    // Splits at the first comma. With "1,1,1" the second part is "1,1", where parsing stops at the
    // comma and Factor throws.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        throw UsageError("--correct needs two factors from 0.9 to 1.1, as X,Y: " + text);
    }
    return {Factor(text.substr(0, comma)), Factor(text.substr(comma + 1))};
}

SheetOptions ParseOptions(const std::vector<std::string>& args) {
    SheetOptions options;
    // The first two arguments are the layout and the output file, so options start at index 2. A
    // repeated option overwrites the earlier value.
    for (std::size_t i = 2; i < args.size(); ++i) {
        // As the last argument, without a value, --dpi fails this test and ends up reported as an
        // unknown option; --correct does the same.
        if (args[i] == "--dpi" && i + 1 < args.size()) {
            options.dpi = ParseDpi(args[++i]);
        } else if (args[i] == "--correct" && i + 1 < args.size()) {
            options.correction = Correction(args[++i]);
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

// The page the preview would show for this layout, at the asked resolution.
raster::Bitmap ComposeSheet(const io::Layout& layout, const SheetOptions& options) {
    // The values are matched by position, so their order must follow PrintSheet's members.
    const render::PrintSheet sheet{layout.PlatineO,
                                   layout.PlatineU,
                                   options.black1,
                                   options.black2,
                                   model::AnsiToUtf8(layout.Title),
                                   model::AnsiToUtf8(layout.Foot1),
                                   model::AnsiToUtf8(layout.Foot2)};
    model::NullProgress progress;
    return render::ComposeSheetBitmap(sheet, options.dpi, progress, options.correction);
}

}  // namespace

int RunSheet(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("sheet needs LAYOUT.pla OUT");
    }
    const std::string& out = args[1];
    // The name and options are checked before loading, so wrong arguments fail before any file is
    // touched.
    CheckPageFileName(out);
    const SheetOptions options = ParseOptions(args);
    model::NullProgress progress;
    // The loaded layout is a temporary that lives until this statement ends, so it outlasts the
    // composition that reads it.
    const raster::Bitmap page = ComposeSheet(io::LoadLayout(args[0], progress), options);
    WritePageFile(page, options.dpi, out);
    return 0;
}

}  // namespace cli
