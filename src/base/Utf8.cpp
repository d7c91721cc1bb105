/*
 * Reads a lead byte, gathers the continuation bytes it calls for, then judges the finished value
 * once, so that one turn of the loop appends one code point, real or replaced.
 */
#include "base/Utf8.h"

#include <cstdint>

namespace base {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts and the payload bits it carries; 0 for a byte
// that cannot start one.
int SequenceLength(std::uint8_t lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // C0 and C1 are left out because they could start only overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool Acceptable(char32_t cp, int length) {
    // Indexed by length, the smallest value that needs it: E0 80 80 decodes to 0, below 0x800, and
    // is replaced.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kMin[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const int length = SequenceLength(static_cast<std::uint8_t>(text[i]), cp);
        int taken = 1;
        while (length > 0 && taken < length && i + taken < text.size() &&
               (static_cast<std::uint8_t>(text[i + taken]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<std::uint8_t>(text[i + taken]) & 0x3F);
            ++taken;
        }
        out.push_back(length > 0 && taken == length && Acceptable(cp, length) ? cp : kReplacement);
        // A byte that broke the sequence is read again as a lead: E2 41 gives U+FFFD, then A.
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

}  // namespace base
