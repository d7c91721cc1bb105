/*
 * Turns the TOML text of a layout description into plain structs, checking types, ranges and
 * unknown keys on the way. Control runs from the parsed root through the boards down to their
 * pieces, each level wrapped in a DescriptionTable that knows its own key path. A level refuses
 * keys it does not know before it reads values. The first fault throws, so a caller gets a
 * complete description or none. The parsed tree has to outlive the wrappers, because they refer
 * into it.
 */
#include "cli/DescriptionReader.h"

#include <filesystem>
#include <string_view>

#include "base/Error.h"
#include "base/MappedFile.h"
#include "cli/BoardUseOption.h"
#include "cli/DescriptionTable.h"
#include "cli/GerberKeysReader.h"
#include "io/LayoutFormat.h"
#include "raster/LineWidth.h"

namespace cli {

namespace {

// The resolutions of a Gerber import; a picture's are narrowed to the render dialog's once its
// kind is known.
constexpr double kLowestDpi = 25;
constexpr double kHighestDpi = 9600;
// Edges and pages beyond this are beyond every picture the import can hold.
constexpr std::int64_t kFarEdge = 1 << 30;
constexpr double kFarMillimetres = 1e6;

// A bare name such as board.toml has an empty parent; joining a relative source onto that leaves
// it relative to the working directory.
std::filesystem::path FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

// A missing file key and an empty one fail alike. For jobs/board.toml, the source top.png becomes
// jobs/top.png, while an absolute path is kept as given.
std::string SourceOf(const DescriptionTable& piece, const std::filesystem::path& folder) {
    const std::optional<std::string> file = piece.Text("file");
    if (!file || file->empty()) {
        piece.Fail("file", "the picture's file name");
    }
    const std::filesystem::path source(*file);
    return source.is_absolute() ? source.string() : (folder / source).string();
}

// The bounds passed in must fit an int, because the cast does not check again; kFarEdge, at
// 1073741824, does.
std::optional<int> IntegerOf(const DescriptionTable& piece, std::string_view key, std::int64_t low,
                             std::int64_t high) {
    const std::optional<std::int64_t> value = piece.Integer(key, low, high);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// An edge left out keeps PixelCrop's own default, and the order checks run on the merged result,
// so a single given edge can still fail against a default.
std::optional<PixelCrop> PixelCropOf(const DescriptionTable& piece) {
    const std::optional<DescriptionTable> table = piece.Table("crop");
    if (!table) {
        return std::nullopt;
    }
    table->AllowOnly({"left", "top", "right", "bottom"});
    PixelCrop crop;
    crop.Left = static_cast<int>(table->Integer("left", 0, kFarEdge).value_or(crop.Left));
    crop.Top = static_cast<int>(table->Integer("top", 0, kFarEdge).value_or(crop.Top));
    crop.Right = static_cast<int>(table->Integer("right", 0, kFarEdge).value_or(crop.Right));
    crop.Bottom = static_cast<int>(table->Integer("bottom", 0, kFarEdge).value_or(crop.Bottom));
    // Equal edges pass: left = 5 with right = 5 is accepted, right = 4 is not.
    if (crop.Right < crop.Left) {
        table->Fail("right", "a column from left on");
    }
    if (crop.Bottom < crop.Top) {
        table->Fail("bottom", "a row from top on");
    }
    return crop;
}

std::optional<MillimetreCrop> MillimetreCropOf(const DescriptionTable& piece) {
    const std::optional<DescriptionTable> table = piece.Table("crop_mm");
    if (!table) {
        return std::nullopt;
    }
    // PieceOf reads crop first, so a faulty crop table is reported before this conflict is.
    if (piece.Has("crop")) {
        piece.Fail("crop_mm", "either crop or crop_mm, not both");
    }
    table->AllowOnly({"left", "top", "right", "bottom"});
    MillimetreCrop crop;
    crop.Left = table->Number("left", 0, kFarMillimetres).value_or(crop.Left);
    crop.Top = table->Number("top", 0, kFarMillimetres).value_or(crop.Top);
    crop.Right = table->Number("right", 0, kFarMillimetres).value_or(crop.Right);
    crop.Bottom = table->Number("bottom", 0, kFarMillimetres).value_or(crop.Bottom);
    // Equal edges are refused here, unlike in the pixel crop: from 10 mm to 10 mm there is no
    // width left.
    if (crop.Right <= crop.Left) {
        table->Fail("right", "an edge right of left");
    }
    if (crop.Bottom <= crop.Top) {
        table->Fail("bottom", "an edge below top");
    }
    return crop;
}

// The eight fields of the property panel; a float holds what the panel would store.
model::PartHead PlacementOf(const DescriptionTable& piece) {
    // The fallback is the value a fresh PartHead already holds, so an omitted key leaves that
    // field unchanged.
    const auto number = [&piece](std::string_view key, float fallback) {
        return piece.Float(key).value_or(fallback);
    };
    model::PartHead head;
    head.PosX = number("x", head.PosX);
    head.PosY = number("y", head.PosY);
    head.ScaleX = number("scale_x", head.ScaleX);
    head.ScaleY = number("scale_y", head.ScaleY);
    head.MirrorH = piece.Boolean("mirror_h").value_or(head.MirrorH);
    head.MirrorV = piece.Boolean("mirror_v").value_or(head.MirrorV);
    head.Rotate90 = piece.Boolean("turn").value_or(head.Rotate90);
    head.Invert = piece.Boolean("invert").value_or(head.Invert);
    return head;
}

// The keys given that only some kinds of file take, for the check once the kind is known.
std::vector<KindKey> KindKeysOf(const DescriptionTable& piece) {
    std::vector<KindKey> keys;
    // The result follows the order of this list, not that of the file. Only the key and its place
    // are kept; the values are read separately in PieceOf.
    for (const char* key : {"page", "threshold", "grow", "drill", "holes", "outline", "margin"}) {
        if (piece.Has(key)) {
            keys.push_back({key, piece.PlaceOf(key)});
        }
    }
    return keys;
}

// The order of the reads decides which fault is reported when a piece has several, since the first
// one throws. Unknown keys come before everything else, so a misspelt key is named instead of
// being silently ignored.
PieceDescription PieceOf(const DescriptionTable& piece, const std::filesystem::path& folder) {
    piece.AllowOnly({"file",    "page",     "dpi",      "threshold", "grow",   "drill", "holes",
                     "outline", "margin",   "crop",     "crop_mm",   "x",      "y",     "scale_x",
                     "scale_y", "mirror_h", "mirror_v", "turn",      "invert", "name"});
    PieceDescription description;
    description.Place = piece.Place();
    description.Source = SourceOf(piece, folder);
    description.SourcePlace = piece.PlaceOf("file");
    description.Page = IntegerOf(piece, "page", 1, kFarEdge);
    description.Dpi = piece.Number("dpi", kLowestDpi, kHighestDpi);
    // Without a dpi key this is the place of the piece's table, so it can be used in a message
    // either way.
    description.DpiPlace = piece.PlaceOf("dpi");
    description.Threshold = IntegerOf(piece, "threshold", 0, 100);
    // The range is symmetric around zero, so negative changes are accepted as far as positive
    // ones.
    description.GrowMicrometres =
        IntegerOf(piece, "grow", -raster::kMaxLineWidthChange, raster::kMaxLineWidthChange);
    description.Gerber = ReadGerberKeys(piece, folder);
    description.KindKeys = KindKeysOf(piece);
    description.Crop = PixelCropOf(piece);
    description.CropMm = MillimetreCropOf(piece);
    description.Placement = PlacementOf(piece);
    description.Name = piece.AnsiText("name", io::kMaxTextLength);
    return description;
}

// Only an absent key means Frei; a word that ProcessOfWord does not know is an error and never
// falls back to the default.
model::Process ProcessOf(const DescriptionTable& board) {
    const std::optional<std::string> word = board.Text("process");
    if (!word) {
        return model::Process::Frei;
    }
    const std::optional<model::Process> process = ProcessOfWord(*word);
    if (!process) {
        board.Fail("process",
                   "\"toner\", \"positiv\", \"negativ\" or \"frei\" (or \"Toner-Transfer\", "
                   "\"Positiv-Fotolack\", \"Negativ-Film\", \"Frei\")");
    }
    return *process;
}

// The fallback comes from the caller because the default differs between the boards.
model::Side SideOf(const DescriptionTable& board, model::Side fallback) {
    const std::optional<std::string> word = board.Text("side");
    if (!word) {
        return fallback;
    }
    const std::optional<model::Side> side = SideOfWord(*word);
    if (!side) {
        board.Fail("side", "\"oben\" or \"unten\" (or \"Oben\", \"Unten\")");
    }
    return *side;
}

void ReadBoard(const DescriptionTable& board, const std::filesystem::path& folder,
               BoardDescription& description) {
    board.AllowOnly({"black", "process", "side", "piece"});
    description.Black = board.Boolean("black");
    description.Process = ProcessOf(board);
    // The side already in the description serves as the default, so the caller must set it before
    // calling ReadBoard.
    description.Side = SideOf(board, description.Side);
    for (const DescriptionTable& piece : board.Tables("piece")) {
        description.Pieces.push_back(PieceOf(piece, folder));
    }
}

// The mapping lasts only for this call. That is enough, because the returned table owns its keys
// and values and does not point into the file's bytes.
toml::table Parsed(const std::string& path) {
    const base::MappedFile file(path);
    const std::string_view text(reinterpret_cast<const char*>(file.Bytes().data()),
                                file.Bytes().size());
    try {
        return toml::parse(text, path);
    } catch (const toml::parse_error& error) {
        // The empty key path makes Text() stop after the column, since a syntax error belongs to
        // no key: "board.toml:3:7: " and then the parser's description.
        const DescriptionPlace place{path, static_cast<int>(error.source().begin.line),
                                     static_cast<int>(error.source().begin.column), ""};
        throw base::Error(place.Text() + ": " + std::string(error.description()));
    }
}

}  // namespace

LayoutDescription ReadLayoutDescription(const std::string& path) {
    // The tree needs a named variable here: top and the tables derived from it hold references
    // into it until the function returns.
    const toml::table root = Parsed(path);
    const DescriptionTable top(root, "", path);
    top.AllowOnly({"title", "foot1", "foot2", "board1", "board2"});
    LayoutDescription description;
    description.Title = top.AnsiText("title", io::kMaxTextLength).value_or("");
    description.Foot1 = top.AnsiText("foot1", io::kMaxTextLength).value_or("");
    description.Foot2 = top.AnsiText("foot2", io::kMaxTextLength).value_or("");
    const std::filesystem::path folder = FolderOf(path);
    for (std::size_t i = 0; i < description.Boards.size(); ++i) {
        // Board 1 is for the top side and board 2 for the bottom one until told otherwise.
        description.Boards[i].Side = i == 0 ? model::Side::Oben : model::Side::Unten;
        // A board that is absent keeps the side set above and has no pieces. The index is shifted
        // by one, so Boards[0] is read from board1.
        if (const auto board = top.Table("board" + std::to_string(i + 1))) {
            ReadBoard(*board, folder, description.Boards[i]);
        }
    }
    return description;
}

}  // namespace cli
