#include "cli/DescriptionWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/Error.h"
#include "model/Ansi.h"

namespace cli {

namespace {

// A TOML basic string of UTF-8 text. Control characters, the C1 ones (0xC2 0x80..0x9F) among
// them, are written as escapes so that the text survives every editor.
std::string Quoted(const std::string& utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        unsigned control = 0x100;
        if (byte < 0x20 || byte == 0x7F) {
            control = byte;
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            control = static_cast<unsigned char>(utf8[++i]);
        }
        if (control < 0x100) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", control);
            out += escape;
        } else {
            if (byte == '"' || byte == '\\') {
                out += '\\';
            }
            out += utf8[i];
        }
    }
    return out + "\"";
}

// The shortest decimal that reads back as the same float, also when read as a double and then
// narrowed; always with a point or exponent, so TOML reads a float (-0.0 stays negative).
std::string FloatText(float value) {
    char text[48];
    auto result = std::to_chars(text, text + sizeof text, value);
    double back = 0;
    std::from_chars(text, result.ptr, back);
    if (static_cast<float>(back) != value) {
        result = std::to_chars(text, text + sizeof text, static_cast<double>(value));
    }
    std::string out(text, result.ptr);
    if (out.find_first_of(".e") == std::string::npos) {
        out += ".0";
    }
    return out;
}

const char* BooleanText(bool value) {
    return value ? "true" : "false";
}

void CheckDescribable(const model::TPart& part, const std::string& where) {
    if (part.ResolutionX == 0 || part.ResolutionY == 0) {
        throw base::Error(where + " has no resolution; a picture cannot give it back");
    }
    for (const float value : {part.PosX, part.PosY, part.ScaleX, part.ScaleY}) {
        if (!std::isfinite(value)) {
            throw base::Error(where + " has a position or scale that is no finite number");
        }
    }
}

std::string PieceText(const model::TPart& part, const std::string& board, const std::string& file) {
    std::string text = "\n[[" + board + ".piece]]\n";
    text += "file = " + Quoted(file) + "\n";
    text += "name = " + Quoted(model::AnsiToUtf8(part.Name)) + "\n";
    text += "x = " + FloatText(part.PosX) + "\n";
    text += "y = " + FloatText(part.PosY) + "\n";
    text += "scale_x = " + FloatText(part.ScaleX) + "\n";
    text += "scale_y = " + FloatText(part.ScaleY) + "\n";
    text += std::string("mirror_h = ") + BooleanText(part.MirrorH) + "\n";
    text += std::string("mirror_v = ") + BooleanText(part.MirrorV) + "\n";
    text += std::string("turn = ") + BooleanText(part.Rotate90) + "\n";
    text += std::string("invert = ") + BooleanText(part.Invert) + "\n";
    return text;
}

}  // namespace

std::string DescriptionText(const io::Layout& layout,
                            const std::array<std::vector<std::string>, 2>& pieceFiles) {
    std::string text = "title = " + Quoted(model::AnsiToUtf8(layout.Title)) + "\n";
    text += "foot1 = " + Quoted(model::AnsiToUtf8(layout.Foot1)) + "\n";
    text += "foot2 = " + Quoted(model::AnsiToUtf8(layout.Foot2)) + "\n";
    const model::TPlatine* boards[] = {&layout.PlatineO, &layout.PlatineU};
    for (std::size_t b = 0; b < 2; ++b) {
        const std::string board = "board" + std::to_string(b + 1);
        // A layout file does not hold black mode, so the description leaves it at its default.
        text += "\n[" + board + "]\n";
        for (std::size_t i = 0; i < boards[b]->size(); ++i) {
            const model::TPart& part = (*boards[b])[i];
            CheckDescribable(part,
                             "board " + std::to_string(b + 1) + ", piece " + std::to_string(i + 1));
            text += PieceText(part, board, pieceFiles[b][i]);
        }
    }
    return text;
}

}  // namespace cli
