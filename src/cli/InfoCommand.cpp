#include "cli/InfoCommand.h"

#include <zlib.h>

#include <cstdint>
#include <iostream>
#include <span>

#include "cli/JsonWriter.h"
#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"
#include "raster/Bmp.h"

namespace cli {

namespace {

// The checksum of the bitmap in the form a layout file stores it, taken over the writer's own
// batches, so that the form is never held whole next to the bitmap.
std::uint32_t BmpCrc32(const raster::Bitmap& bitmap) {
    uLong crc = crc32(0, Z_NULL, 0);
    raster::WriteMonoBmp(bitmap, [&crc](std::span<const std::uint8_t> bytes) {
        crc = crc32_z(crc, bytes.data(), bytes.size());
    });
    return static_cast<std::uint32_t>(crc);
}

void WritePiece(JsonWriter& json, const model::TPart& part) {
    json.Raw("{");
    json.Key("name");
    json.String(model::AnsiToUtf8(part.Name));
    const std::pair<const char*, std::uint32_t> counts[] = {{"pixelWidth", part.PixelWidth},
                                                            {"pixelHeight", part.PixelHeight},
                                                            {"resolutionX", part.ResolutionX},
                                                            {"resolutionY", part.ResolutionY}};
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
    json.Unsigned(BmpCrc32(*part.Bitmap));
    json.Raw("}");
}

void WriteBoard(JsonWriter& json, const model::TPlatine& board) {
    json.Raw("[");
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (i > 0) {
            json.Raw(",");
        }
        WritePiece(json, board[i]);
    }
    json.Raw("]");
}

}  // namespace

int RunInfo(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw UsageError("info takes one layout file");
    }
    model::NullProgress progress;
    const io::Layout layout = io::LoadLayout(args[0], progress);
    JsonWriter json;
    json.Raw("{");
    json.Key("boards");
    json.Raw("[");
    WriteBoard(json, layout.PlatineO);
    json.Raw(",");
    WriteBoard(json, layout.PlatineU);
    json.Raw("]");
    const std::pair<const char*, const std::string*> texts[] = {
        {"foot1", &layout.Foot1}, {"foot2", &layout.Foot2}, {"title", &layout.Title}};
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
