/*
 * Converts text between Windows-1252 and UTF-8 by way of code points. Bytes outside 0x80..0x9F
 * equal their code point; that range goes through one table, read forwards for decoding and
 * searched for encoding, so both directions agree.
 */
#include "model/Ansi.h"

#include <array>
#include <cstdint>

#include "base/Utf8.h"

namespace model {

namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves unused,
// which are passed through as the C1 control of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    // Byte 0x80 gives U+20AC, while 0x81 has a 0 entry and falls through to U+0081.
    if (byte >= 0x80 && byte < 0xA0 && kHighControls[byte - 0x80] != 0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// Three bytes are enough, as the largest code point CodePointOf yields is U+2122. U+20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (unsigned i = 0; i < kHighControls.size(); ++i) {
        // The second test reverses the pass-through: U+0081 returns to byte 0x81, but U+0080
        // matches nothing and becomes '?'.
        if (kHighControls[i] == cp || (kHighControls[i] == 0 && cp == 0x80 + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (unsigned char byte : ansi) {
        AppendUtf8(out, CodePointOf(byte));
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t codePoint : base::DecodeUtf8(utf8)) {
        out += ByteOf(codePoint);
    }
    return out;
}

bool AnsiHolds(char32_t codePoint) {
    // A real question mark must be let through first, because ByteOf also returns '?' for failure.
    return codePoint == U'?' || ByteOf(codePoint) != '?';
}

}  // namespace model
