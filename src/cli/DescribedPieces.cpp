#include "cli/DescribedPieces.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>

#include "base/ByteReader.h"
#include "base/Error.h"
#include "base/UsableCores.h"
#include "cli/ChildRuns.h"
#include "cli/DescribedGerberPiece.h"
#include "cli/GerberPiece.h"
#include "cli/ImportProgram.h"
#include "cli/PieceKindCheck.h"
#include "cli/ReadableFile.h"
#include "model/Ansi.h"
#include "model/ImportedPart.h"
#include "raster/Bmp.h"

namespace cli {

namespace {

// Each import of a 1200-dpi page holds some hundred megabytes; a few at a time keep the machine
// responsive.
constexpr unsigned kMostImportsAtOnce = 4;

std::string Shortest(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::vector<std::string> ImportArguments(const PieceDescription& piece) {
    // Only what the description gives: the import refuses a page or resolution for a picture
    // that has none, as the window never asks for one.
    std::vector<std::string> args = {piece.Source, "-"};
    const std::optional<int> dpi =
        piece.Dpi ? std::optional<int>(static_cast<int>(*piece.Dpi)) : std::nullopt;
    const std::pair<const char*, std::optional<int>> choices[] = {
        {"--page", piece.Page},
        {"--dpi", dpi},
        {"--threshold", piece.Threshold},
        {"--grow", piece.GrowMicrometres}};
    for (const auto& [option, value] : choices) {
        if (value) {
            args.push_back(option);
            args.push_back(std::to_string(*value));
        }
    }
    if (piece.Crop) {
        const PixelCrop& c = *piece.Crop;
        args.push_back("--crop");
        args.push_back(std::to_string(c.Left) + "," + std::to_string(c.Top) + "," +
                       std::to_string(c.Right) + "," + std::to_string(c.Bottom));
    } else if (piece.CropMm) {
        const MillimetreCrop& c = *piece.CropMm;
        args.push_back("--crop-mm");
        args.push_back(Shortest(c.Left) + "," + Shortest(c.Top) + "," + Shortest(c.Right) + "," +
                       Shortest(c.Bottom));
    }
    return args;
}

// The import's message is its first line; a choice that does not fit the picture comes as the
// tool's own mistake, whose name is left out here.
std::string MessageOf(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    const std::string tool = "veltrano-cli: ";
    return line.rfind(tool, 0) == 0 ? line.substr(tool.size()) : line;
}

void TellWarnings(const PieceDescription& piece, const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::cerr << piece.Place.Text() << ": " << text.substr(start, end - start) << "\n";
        start = end + 1;
    }
}

// The import's BMP carries the piece's resolution where the Windows header keeps it. A piece
// that does not read back is told with its place, like every other failure.
model::TPart ImportedPiece(const PieceDescription& piece, const std::vector<std::uint8_t>& bmp,
                           std::string name) {
    try {
        base::ByteReader header(bmp);
        header.Skip(38);
        const std::uint32_t resolutionX = header.U32();
        const std::uint32_t resolutionY = header.U32();
        return model::ImportedPart(raster::ReadBmpImage(bmp), resolutionX, resolutionY,
                                   std::move(name));
    } catch (const base::Error& error) {
        throw base::Error(piece.Place.Text() + ": " + error.what());
    }
}

// The piece made from its artwork's BMP, named and placed as the description says.
model::TPart PlacedPart(const PieceDescription& piece, const std::vector<std::uint8_t>& bmp) {
    std::string name =
        piece.Name ? *piece.Name
                   : model::Utf8ToAnsi(std::filesystem::path(piece.Source).filename().string());
    model::TPart part = ImportedPiece(piece, bmp, std::move(name));
    const model::PartHead& placed = piece.Placement;
    part.MirrorH = placed.MirrorH;
    part.MirrorV = placed.MirrorV;
    part.Rotate90 = placed.Rotate90;
    part.Invert = placed.Invert;
    part.ScaleX = placed.ScaleX;
    part.ScaleY = placed.ScaleY;
    part.PosX = placed.PosX;
    part.PosY = placed.PosY;
    return part;
}

model::TPart PictureDoneBy(const PieceDescription& piece, const ChildResult& result) {
    if (result.Status != 0) {
        const std::string message = MessageOf(result.ErrorText);
        throw base::Error(piece.Place.Text() + ": " +
                          (message.empty() ? "veltrano-import failed" : message));
    }
    TellWarnings(piece, result.ErrorText);
    return PlacedPart(piece, result.Output);
}

}  // namespace

std::vector<model::TPart> MakeDescribedPieces(const std::vector<const PieceDescription*>& pieces) {
    // Gerber and Excellon files are made here, pictures by veltrano-import; which is which shows
    // in the content, as for `veltrano-cli import`.
    std::vector<bool> fabrication;
    std::vector<std::vector<std::string>> argLists;
    for (const PieceDescription* piece : pieces) {
        CheckReadableFile(piece->Source, piece->SourcePlace);
        fabrication.push_back(IsFabricationFile(piece->Source));
        CheckPieceFitsKind(*piece, fabrication.back());
        if (!fabrication.back()) {
            argLists.push_back(ImportArguments(*piece));
        }
    }
    const unsigned parallel = std::min(base::UsableCores(), kMostImportsAtOnce);
    const std::vector<ChildResult> results =
        argLists.empty() ? std::vector<ChildResult>()
                         : RunChildren(ImportProgramPath(), argLists, static_cast<int>(parallel));
    std::vector<model::TPart> parts;
    std::size_t nextResult = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        parts.push_back(fabrication[i] ? PlacedPart(*pieces[i], DescribedGerberPieceBmp(*pieces[i]))
                                       : PictureDoneBy(*pieces[i], results[nextResult++]));
    }
    return parts;
}

}  // namespace cli
