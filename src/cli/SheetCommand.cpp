#include "cli/SheetCommand.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "cli/BoardUseOption.h"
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
    std::optional<BoardUse> use1;
    std::optional<BoardUse> use2;
    bool marks = false;
    bool registration = true;
};

float Factor(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        !render::IsUsableFactor(value)) {
        throw UsageError("--correct needs two factors from 0.9 to 1.1, as X,Y: " + text);
    }
    return value;
}

// "1.0042,0.9987": the factors across and down.
render::PrintCorrection Correction(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        throw UsageError("--correct needs two factors from 0.9 to 1.1, as X,Y: " + text);
    }
    return {Factor(text.substr(0, comma)), Factor(text.substr(comma + 1))};
}

SheetOptions ParseOptions(const std::vector<std::string>& args) {
    SheetOptions options;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--dpi" && i + 1 < args.size()) {
            options.dpi = ParseDpi(args[++i]);
        } else if (args[i] == "--correct" && i + 1 < args.size()) {
            options.correction = Correction(args[++i]);
        } else if (args[i] == "--black1") {
            options.black1 = true;
        } else if (args[i] == "--black2") {
            options.black2 = true;
        } else if (args[i] == "--board1" && i + 1 < args.size()) {
            options.use1 = ParseBoardUse(args[++i], "--board1");
        } else if (args[i] == "--board2" && i + 1 < args.size()) {
            options.use2 = ParseBoardUse(args[++i], "--board2");
        } else if (args[i] == "--marks") {
            options.marks = true;
        } else if (args[i] == "--no-registration") {
            options.registration = false;
        } else {
            throw UsageError("unknown option " + args[i]);
        }
    }
    return options;
}

// The local date and time of printing, as the sheet's line shows it.
std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

// A board's process and side as the program sets them: the preset on every piece and the
// board's black mode, which --black1 / --black2 may still turn on.
void UseBoard(const std::optional<BoardUse>& use, model::TPlatine& board, bool& black,
              model::Process& process, model::Side& side) {
    if (!use) {
        return;
    }
    process = use->process;
    side = use->side;
    if (const auto preset = model::PresetFor(use->process, use->side)) {
        model::ApplyPreset(board, *preset);
        black = black || preset->Black;
    }
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The page the preview would show for this layout, at the asked resolution.
raster::Bitmap ComposeSheet(const std::string& path, const io::Layout& layout,
                            const SheetOptions& options) {
    render::PrintSheet sheet{layout.PlatineO,
                             layout.PlatineU,
                             options.black1,
                             options.black2,
                             model::AnsiToUtf8(layout.Title),
                             model::AnsiToUtf8(layout.Foot1),
                             model::AnsiToUtf8(layout.Foot2)};
    UseBoard(options.use1, sheet.Board1, sheet.Black1, sheet.Process1, sheet.Side1);
    UseBoard(options.use2, sheet.Board2, sheet.Black2, sheet.Process2, sheet.Side2);
    sheet.Registration = options.registration;
    sheet.ProofMarks = options.marks;
    if (options.marks) {
        sheet.FileName = FileNameOf(path);
        sheet.Printed = Now();
    }
    model::NullProgress progress;
    return render::ComposeSheetBitmap(sheet, options.dpi, progress, options.correction);
}

}  // namespace

int RunSheet(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("sheet needs LAYOUT.pla OUT");
    }
    const std::string& out = args[1];
    CheckPageFileName(out);
    const SheetOptions options = ParseOptions(args);
    model::NullProgress progress;
    const raster::Bitmap page = ComposeSheet(args[0], io::LoadLayout(args[0], progress), options);
    WritePageFile(page, options.dpi, out);
    return 0;
}

}  // namespace cli
