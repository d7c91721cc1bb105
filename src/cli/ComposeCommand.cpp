/*
 * Builds a layout from a description and writes it either as a layout file or as a composed sheet,
 * chosen by the output's ending. RunCompose settles the ending, options and printer correction
 * first, because making the pieces is the long step. LayoutOf then makes the pieces of both boards
 * in one go and applies each board's process, and only after that is anything written.
 */
#include "cli/ComposeCommand.h"

#include "cli/DescribedPieces.h"
#include "cli/DescriptionReader.h"
#include "cli/PageFile.h"
#include "cli/SheetComposer.h"
#include "cli/SheetOptions.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"
#include "model/BoardProcess.h"
#include "render/PrintSheet.h"
#include "sheetfile/SheetFormat.h"

namespace cli {

namespace {

bool IsLayoutFileName(const std::string& path) {
    // Searching for a dot or slash together keeps a folder's dot from counting: "a.pla/out" stops
    // at the slash and is no layout name, while "x/OUT.PLA" is one.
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

// The board's process set as the window's drop-down sets it after the pieces are added: the
// preset's flags on every piece, those whose mirroring changes moved to their mirror image.
void UseProcess(const BoardDescription& board, model::TPlatine& pieces) {
    // Without a preset for this process and side the pieces keep the flags their description gave
    // them.
    if (const auto preset = model::PresetFor(board.Process, board.Side)) {
        model::ApplyPreset(pieces, *preset);
    }
}

// "Schwarz" as given, else as the drop-down leaves it: the preset's, or off.
bool BlackOf(const BoardDescription& board) {
    const auto preset = model::PresetFor(board.Process, board.Side);
    // A given value wins even when it is false and the preset says true.
    return board.Black.value_or(preset && preset->Black);
}

io::Layout LayoutOf(const LayoutDescription& description) {
    // Pieces of both boards go into one list, so that a single call can import them side by side.
    std::vector<const PieceDescription*> pieces;
    for (const BoardDescription& board : description.Boards) {
        for (const PieceDescription& piece : board.Pieces) {
            pieces.push_back(&piece);
        }
    }
    std::vector<model::TPart> parts = MakeDescribedPieces(pieces);
    io::Layout layout;
    // The parts come back in list order, so the first board's count is the dividing point: with 2
    // and 3 pieces, parts 0 and 1 go to PlatineO and parts 2 to 4 to PlatineU.
    const std::size_t onFirst = description.Boards[0].Pieces.size();
    layout.PlatineO.assign(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(onFirst));
    layout.PlatineU.assign(parts.begin() + static_cast<std::ptrdiff_t>(onFirst), parts.end());
    UseProcess(description.Boards[0], layout.PlatineO);
    UseProcess(description.Boards[1], layout.PlatineU);
    layout.Title = description.Title;
    layout.Foot1 = description.Foot1;
    layout.Foot2 = description.Foot2;
    return layout;
}

void WriteSheet(const io::Layout& layout, const LayoutDescription& description,
                const SheetOptions& options, const std::string& path, const std::string& out) {
    const BoardDescription& board1 = description.Boards[0];
    const BoardDescription& board2 = description.Boards[1];
    // The layout holds its texts in ANSI, while the sheet is given UTF-8.
    render::PrintSheet sheet{layout.PlatineO,
                             layout.PlatineU,
                             BlackOf(board1),
                             BlackOf(board2),
                             model::AnsiToUtf8(layout.Title),
                             model::AnsiToUtf8(layout.Foot1),
                             model::AnsiToUtf8(layout.Foot2)};
    sheet.Process1 = board1.Process;
    sheet.Side1 = board1.Side;
    sheet.Process2 = board2.Process;
    sheet.Side2 = board2.Side;
    const raster::Bitmap page = ComposeSheetOf(std::move(sheet), options, path);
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
    // Sheet options are refused rather than ignored, since a layout file would not show their
    // effect.
    if (toLayout && options.given) {
        throw UsageError(
            "--dpi, --correct, --printer, --marks and --no-registration are for a sheet, not for a "
            "layout file");
    }
    // The printer's factors are looked up before anything is imported.
    if (!toLayout) {
        // The result is dropped; the call is made here so that a failing lookup ends the run
        // early.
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
