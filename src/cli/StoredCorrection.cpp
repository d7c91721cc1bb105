/*
 * Looks up the X and Y correction factors of one printer in an INI settings file. The printer's
 * name is percent-encoded once to form the wanted key, while each key in the file is decoded once
 * from its INI form, so both sides meet in the same spelling. Values pass through a strict number
 * parser, and the result is returned only when both factors are usable; otherwise base::Error is
 * thrown.
 */
#include "cli/StoredCorrection.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "base/Error.h"

namespace cli {

namespace {

// The printer's name as the window keys it: percent-encoded UTF-8, unreserved characters kept.
std::string PercentEncoded(const std::string& name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // Without the cast, a byte above 127 could be negative where char is signed, and byte >> 4
        // would index outside kHex. The UTF-8 bytes C3 A4 become "%C3%A4".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // -1 marks a character that is no hex digit; IniKey then keeps the percent sign literally.
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A key of Qt's INI form read back: %XX is the byte XX and a backslash separates groups.
std::string IniKey(const std::string& text) {
    // Only one layer is undone: My%2520Printer\X becomes My%20Printer/X, which still holds the
    // encoding PercentEncoded produces.
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            key += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            key += text[i] == '\\' ? '/' : text[i];
        }
    }
    return key;
}

std::string Trimmed(const std::string& text) {
    // The \r matters for files with CRLF line ends, since getline removes only the \n.
    const std::size_t first = text.find_first_not_of(" \t\r");
    const std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::optional<float> Factor(std::string text) {
    text = Trimmed(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "1.02x" is rejected rather than read as 1.02. from_chars
    // ignores the locale: the decimal separator is a point.
    if (error != std::errc() || end != text.data() + text.size() ||
        !render::IsUsableFactor(value)) {
        return std::nullopt;
    }
    return value;
}

std::string SettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder =
        config && *config ? config : std::string(home ? home : "") + "/.config";
    return folder + "/Veltrano/Veltrano.conf";
}

}  // namespace

render::PrintCorrection StoredCorrectionOf(const std::string& printer, const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw base::Error("Cannot open file " + path);
    }
    const std::string prefix = PercentEncoded(printer) + "/";
    std::optional<float> x, y;
    std::string section;
    for (std::string line; std::getline(file, line);) {
        line = Trimmed(line);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            section = IniKey(line.substr(1, line.size() - 2));
            continue;
        }
        // The first equals sign ends the key; one inside a printer's name is stored as %3D and
        // cannot split it early.
        const std::size_t equals = line.find('=');
        if (section != "PrinterCorrection" || equals == std::string::npos) {
            continue;
        }
        const std::string key = IniKey(Trimmed(line.substr(0, equals)));
        if (key == prefix + "X") {
            // A repeated key replaces the earlier result, even when the later value is unusable
            // and leaves x empty.
            x = Factor(line.substr(equals + 1));
        } else if (key == prefix + "Y") {
            y = Factor(line.substr(equals + 1));
        }
    }
    // One factor alone is not enough; there is no default for the other.
    if (!x || !y) {
        throw base::Error("No usable correction is stored for the printer " + printer + " in " +
                          path);
    }
    return {*x, *y};
}

render::PrintCorrection StoredCorrectionOf(const std::string& printer) {
    return StoredCorrectionOf(printer, SettingsPath());
}

}  // namespace cli
