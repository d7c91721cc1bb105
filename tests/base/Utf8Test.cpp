/*
 * Feeds DecodeUtf8 a table of valid and malformed byte strings and compares the code points it
 * returns, naming the row that failed.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct Utf8Case {
    const char* what;
    std::string_view bytes;
    std::u32string codePoints;
};

TEST(Utf8, DecodesValidTextAndReplacesEveryBadSequence) {
    // Literals are split before "e" and "A" because a hex escape would swallow them as further
    // digits. C0 AF gives two replacements, E0 80 AF only one.
    const Utf8Case cases[] = {
        {"ASCII", "Ab 1", U"Ab 1"},
        {"two, three and four bytes", "\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80",
         U"\u00C4\u20AC\U0001F600"},
        {"Windows-1252 byte is not UTF-8",
         "Gr\xF6\xDF"
         "e",
         U"Gr\uFFFD\uFFFDe"},
        {"lone continuation byte", "a\x80z", U"a\uFFFDz"},
        {"overlong slash", "\xC0\xAF!", U"\uFFFD\uFFFD!"},
        {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80x", U"\uFFFDx"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"truncated at the end", "ok\xE2\x82", U"ok\uFFFD"},
        {"truncated before ASCII",
         "\xE2\x82"
         "A",
         U"\uFFFDA"},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.codePoints) << c.what;
    }
}

}  // namespace
}  // namespace base
