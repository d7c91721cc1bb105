/*
 * File helpers for the Gerber commands: reading a layer, recognising a fabrication file by its
 * first bytes, and encoding a finished bitmap as BMP with its resolution.
 */
#include "cli/GerberPiece.h"

#include <cmath>
#include <fstream>

#include "base/MappedFile.h"
#include "gerber/FileSyntax.h"
#include "raster/Bmp.h"

namespace cli {

std::string BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

gerber::Layer ReadLayerFile(const std::string& path) {
    // The view given to ReadLayer points into this mapping, so file must live until the call
    // returns.
    const base::MappedFile file(path);
    const std::span<const std::uint8_t> bytes = file.Bytes();
    return gerber::ReadLayer(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        BaseName(path));
}

bool IsFabricationFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(4096, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts the buffer to what was really read, so a short file is not judged with padding zeros; a
    // file that did not open leaves it empty.
    head.resize(static_cast<std::size_t>(file.gcount()));
    return gerber::DetectSyntax(head) != gerber::FileSyntax::Unknown;
}

std::vector<std::uint8_t> PieceBmp(const raster::Bitmap& piece, double dpi) {
    std::vector<std::uint8_t> bytes;
    raster::AppendMonoBmp(piece, bytes);
    // Pixels per metre in the two resolution fields of the information header.
    const auto perMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    // Offsets 38 and 42 count from the start of the file, which holds because bytes was empty
    // before the append. The value goes in low byte first: 1200 dpi is 47244 per metre, stored as
    // 8C B8 00 00.
    for (const unsigned offset : {38u, 42u}) {
        for (unsigned i = 0; i < 4; ++i) {
            bytes[offset + i] = static_cast<std::uint8_t>(perMetre >> (8 * i));
        }
    }
    return bytes;
}

}  // namespace cli
