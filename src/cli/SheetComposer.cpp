#include "cli/SheetComposer.h"

#include <ctime>

#include "model/BoardProcess.h"
#include "model/ProgressSink.h"
#include "render/SheetBitmap.h"

namespace cli {

namespace {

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

}  // namespace

raster::Bitmap ComposeSheetOf(render::PrintSheet sheet, const SheetOptions& options,
                              const std::string& path) {
    UseBoard(options.use1, sheet.Board1, sheet.Black1, sheet.Process1, sheet.Side1);
    UseBoard(options.use2, sheet.Board2, sheet.Black2, sheet.Process2, sheet.Side2);
    sheet.Registration = options.registration;
    sheet.ProofMarks = options.marks;
    if (options.marks) {
        sheet.FileName = FileNameOf(path);
        sheet.Printed = Now();
    }
    model::NullProgress progress;
    return render::ComposeSheetBitmap(sheet, options.dpi, progress, CorrectionOf(options));
}

}  // namespace cli
