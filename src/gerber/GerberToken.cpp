#include "gerber/GerberToken.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

bool IsBreak(char c) {
    return c == '\n' || c == '\r';
}

// A character that ends or interrupts the text of a block, looked up in a table as the
// characters of every block pass by here.
bool IsSpecial(char c) {
    static constexpr auto kSpecial = [] {
        std::array<bool, 256> special{};
        for (const char s : {'*', '%', '\n', '\r'}) {
            special[static_cast<unsigned char>(s)] = true;
        }
        return special;
    }();
    return kSpecial[static_cast<unsigned char>(c)];
}

// The position of the first special character at or after from, or the end: the characters of
// every block pass by here, so they are compared sixteen at a time where the processor can.
std::size_t NextSpecial(std::string_view text, std::size_t from) {
#if defined(__SSE2__)
    const __m128i star = _mm_set1_epi8('*');
    const __m128i percent = _mm_set1_epi8('%');
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i ret = _mm_set1_epi8('\r');
    for (; from + 16 <= text.size(); from += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, star), _mm_cmpeq_epi8(chunk, percent)),
                         _mm_or_si128(_mm_cmpeq_epi8(chunk, newline), _mm_cmpeq_epi8(chunk, ret)));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask != 0) {
            return from + static_cast<std::size_t>(std::countr_zero(mask));
        }
    }
#endif
    while (from < text.size() && !IsSpecial(text[from])) {
        ++from;
    }
    return from;
}

// The splitting, one block at a time: blanks and line breaks between blocks are layout, '%'
// opens and closes an extended statement, and a block runs from its first other character to its
// '*' with its line breaks left out (inside a block, blanks count: a comment, an attribute).
class Splitter final {
public:
    explicit Splitter(std::string_view text) : text_(text) {
        // A guess that spares most of the growing: blocks are some twenty bytes long.
        tokens_.Blocks.reserve(text.size() / 16);
    }

    GerberTokens Run() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (IsBreak(c) || c == ' ' || c == '\t') {
                line_ += c == '\n' ? 1 : 0;
                ++at_;
            } else if (c == '%') {
                Percent();
            } else {
                Block();
            }
        }
        if (extended_) {
            throw SyntaxError("schließendes '%' erwartet", groupLine_);
        }
        return std::move(tokens_);
    }

private:
    void Percent() {
        extended_ = !extended_;
        groupLine_ = line_;
        groups_ += extended_ ? 1 : 0;
        ++at_;
    }

    // The block that starts at at_ (which is no blank, no break and no '%').
    void Block() {
        const int line = line_;
        const std::size_t start = at_;
        at_ = NextSpecial(text_, at_);
        std::string_view block = text_.substr(start, at_ - start);
        if (at_ < text_.size() && IsBreak(text_[at_])) {
            block = Joined(block);
        }
        if (at_ == text_.size()) {
            throw SyntaxError("'*' am Ende des Befehls erwartet", line);
        }
        if (text_[at_] == '%') {
            throw SyntaxError("'*' erwartet vor '%'", line);
        }
        ++at_;
        tokens_.Blocks.push_back({block, line, extended_ ? groups_ : 0});
    }

    // A block that runs over line breaks: its pieces without the breaks, up to its end or to the
    // first '*' or '%'.
    std::string_view Joined(std::string_view first) {
        std::string& joined = tokens_.Joined.emplace_back(first);
        while (at_ < text_.size() && text_[at_] != '*' && text_[at_] != '%') {
            const char c = text_[at_++];
            if (IsBreak(c)) {
                line_ += c == '\n' ? 1 : 0;
            } else {
                joined.push_back(c);
            }
        }
        return joined;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    int groups_ = 0;
    int groupLine_ = 0;
    bool extended_ = false;
    GerberTokens tokens_;
};

}  // namespace

GerberTokens TokenizeGerber(std::string_view text) {
    return Splitter(text).Run();
}

}  // namespace gerber
