/*
 * Runs the sheet command: arguments are checked, the layout is loaded, composed into one page and
 * written out.
 */
#include "cli/SheetCommand.h"

#include "cli/PageFile.h"
#include "cli/SheetComposer.h"
#include "cli/SheetOptions.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"

namespace cli {

int RunSheet(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("sheet needs LAYOUT.pla OUT");
    }
    const std::string& out = args[1];
    // Checking the name and options before loading makes a mistyped command fail before any layout
    // is read.
    CheckPageFileName(out);
    const SheetOptions options = ParseSheetOptions(args, 2, {});
    model::NullProgress progress;
    const io::Layout layout = io::LoadLayout(args[0], progress);
    // The layout's texts are converted to UTF-8 for the sheet; its path is passed along for the
    // proof marks.
    const raster::Bitmap page =
        ComposeSheetOf({layout.PlatineO, layout.PlatineU, options.black1, options.black2,
                        model::AnsiToUtf8(layout.Title), model::AnsiToUtf8(layout.Foot1),
                        model::AnsiToUtf8(layout.Foot2)},
                       options, args[0]);
    WritePageFile(page, options.dpi, out);
    return 0;
}

}  // namespace cli
