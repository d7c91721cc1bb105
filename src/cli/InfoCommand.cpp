/*
 * Prints a layout's pieces and texts as a single line of JSON. While LoadLayout runs, its callback
 * feeds the bitmaps' pixels to checksums; afterwards the boards are walked and each piece is
 * matched to its checksum by its place in reading order. The JSON is gathered in memory and
 * printed at the end, so a failed load prints no partial object.
 */
#include "cli/InfoCommand.h"

#include <cstdint>
#include <iostream>

#include "cli/JsonWriter.h"
#include "cli/MonoBmpChecksums.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"

namespace cli {

namespace {

void WritePiece(JsonWriter& json, const model::TPart& part, std::uint32_t bmpCrc32) {
    json.Raw("{");
    json.Key("name");
    // JSON text is UTF-8, so the stored ANSI name is converted first.
    json.String(model::AnsiToUtf8(part.Name));
    const std::pair<const char*, std::uint32_t> counts[] = {{"pixelWidth", part.PixelWidth},
                                                            {"pixelHeight", part.PixelHeight},
                                                            {"resolutionX", part.ResolutionX},
                                                            {"resolutionY", part.ResolutionY}};
    // The name came first without a comma, so each later field can put one before itself.
    for (const auto& [key, value] : counts) {
        json.Raw(",");
        json.Key(key);
        json.Unsigned(value);
    }
    const std::pair<const char*, bool> flags[] = {{"mirrorH", part.MirrorH},
                                                  {"mirrorV", part.MirrorV},
                                                  {"rotate90", part.Rotate90},
                                                  {"invert", part.Invert}};
    for (const auto& [key, value] : flags) {
        json.Raw(",");
        json.Key(key);
        json.Bool(value);
    }
    const std::pair<const char*, float> floats[] = {
        {"scaleX", part.ScaleX}, {"scaleY", part.ScaleY}, {"posX", part.PosX}, {"posY", part.PosY}};
    for (const auto& [key, value] : floats) {
        json.Raw(",");
        json.Key(key);
        json.Float(value);
    }
    json.Raw(",");
    json.Key("bmpCrc32");
    json.Unsigned(bmpCrc32);
    json.Raw("}");
}

// firstIndex is the board's first piece in the order the pieces were read.
void WriteBoard(JsonWriter& json, const model::TPlatine& board, const MonoBmpChecksums& checksums,
                std::size_t firstIndex) {
    json.Raw("[");
    // The comma goes before each piece but the first, so an empty board gives [] and no comma is
    // left over.
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (i > 0) {
            json.Raw(",");
        }
        WritePiece(json, board[i], checksums.Of(firstIndex + i, board[i]));
    }
    json.Raw("]");
}

}  // namespace

int RunInfo(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw UsageError("info takes one layout file");
    }
    model::NullProgress progress;
    // Only the checksums of the bitmaps are printed, so they are taken as the pixels inflate and
    // the bitmaps are not kept.
    MonoBmpChecksums checksums;
    const io::Layout layout = io::LoadLayout(
        args[0], progress, [&checksums](const raster::BmpHeader& header, base::ByteSource& pixels) {
            // Captured by reference: the checksums gathered here are the ones WriteBoard looks up
            // after loading.
            return checksums.Read(header, pixels);
        });
    JsonWriter json;
    json.Raw("{");
    json.Key("boards");
    json.Raw("[");
    WriteBoard(json, layout.PlatineO, checksums, 0);
    json.Raw(",");
    // Reading order runs on across the boards: with 3 pieces on the first, the second board's
    // first piece has index 3. Passing 0 here would look up the first board's checksums.
    WriteBoard(json, layout.PlatineU, checksums, layout.PlatineO.size());
    json.Raw("]");
    const std::pair<const char*, const std::string*> texts[] = {
        {"foot1", &layout.Foot1}, {"foot2", &layout.Foot2}, {"title", &layout.Title}};
    // The pairs hold pointers into layout, which sees no change until the output is done.
    for (const auto& [key, text] : texts) {
        json.Raw(",");
        json.Key(key);
        json.String(model::AnsiToUtf8(*text));
    }
    json.Raw("}\n");
    std::cout << json.Text() << std::flush;
    return 0;
}

}  // namespace cli
