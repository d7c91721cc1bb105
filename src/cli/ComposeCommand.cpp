#include "cli/ComposeCommand.h"

#include "cli/DescribedPieces.h"
#include "cli/DescriptionReader.h"
#include "cli/PageFile.h"
#include "cli/SheetComposer.h"
#include "cli/SheetOptions.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"
#include "sheetfile/SheetFormat.h"

namespace cli {

namespace {

bool IsLayoutFileName(const std::string& path) {
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') {
        return false;
    }
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return ext == "pla";
}

io::Layout LayoutOf(const LayoutDescription& description) {
    std::vector<const PieceDescription*> pieces;
    for (const BoardDescription& board : description.Boards) {
        for (const PieceDescription& piece : board.Pieces) {
            pieces.push_back(&piece);
        }
    }
    std::vector<model::TPart> parts = MakeDescribedPieces(pieces);
    io::Layout layout;
    const std::size_t onFirst = description.Boards[0].Pieces.size();
    layout.PlatineO.assign(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(onFirst));
    layout.PlatineU.assign(parts.begin() + static_cast<std::ptrdiff_t>(onFirst), parts.end());
    layout.Title = description.Title;
    layout.Foot1 = description.Foot1;
    layout.Foot2 = description.Foot2;
    return layout;
}

void WriteSheet(const io::Layout& layout, const LayoutDescription& description,
                const SheetOptions& options, const std::string& path, const std::string& out) {
    const raster::Bitmap page =
        ComposeSheetOf({layout.PlatineO, layout.PlatineU, description.Boards[0].Black,
                        description.Boards[1].Black, model::AnsiToUtf8(layout.Title),
                        model::AnsiToUtf8(layout.Foot1), model::AnsiToUtf8(layout.Foot2)},
                       options, path);
    WritePageFile(page, options.dpi, out);
}

}  // namespace

int RunCompose(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("compose needs DESCRIPTION and OUT");
    }
    const std::string& out = args[1];
    const bool toLayout = IsLayoutFileName(out);
    if (!toLayout && !sheetfile::FormatOfPath(out)) {
        throw UsageError("OUT must end in .pla, .bmp, .png or .pdf: " + out);
    }
    const SheetOptions options = ParseSheetOptions(args, 2, {.boardFlags = false});
    if (toLayout && options.given) {
        throw UsageError(
            "--dpi, --correct, --printer, --marks and --no-registration are for a sheet, not for a "
            "layout file");
    }
    // The printer's factors are looked up before anything is imported.
    if (!toLayout) {
        CorrectionOf(options);
    }
    const LayoutDescription description = ReadLayoutDescription(args[0]);
    const io::Layout layout = LayoutOf(description);
    if (toLayout) {
        model::NullProgress progress;
        io::SaveLayout(out, layout, progress);
    } else {
        WriteSheet(layout, description, options, args[0], out);
    }
    return 0;
}

}  // namespace cli
