#include "cli/SheetCommand.h"

#include "cli/PageFile.h"
#include "cli/SheetOptions.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"
#include "render/SheetBitmap.h"

namespace cli {

namespace {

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
    return render::ComposeSheetBitmap(sheet, options.dpi, progress, CorrectionOf(options));
}

}  // namespace

int RunSheet(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("sheet needs LAYOUT.pla OUT");
    }
    const std::string& out = args[1];
    CheckPageFileName(out);
    const SheetOptions options = ParseSheetOptions(args, 2, {});
    model::NullProgress progress;
    const raster::Bitmap page = ComposeSheet(io::LoadLayout(args[0], progress), options);
    WritePageFile(page, options.dpi, out);
    return 0;
}

}  // namespace cli
