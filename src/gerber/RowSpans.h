#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace gerber {

// The pixels Begin <= i < End of one row.
struct Span {
    int Begin;
    int End;
};

// Sorted, disjoint, non-empty spans of one row.
using Spans = std::vector<Span>;

// Sorts spans that may overlap and merges them into the form above, in place.
void NormaliseSpans(Spans& spans);
// into = into ∪ add, and into = into \ cut; scratch is working memory.
void UniteSpans(Spans& into, const Spans& add, Spans& scratch);
void SubtractSpans(Spans& from, const Spans& cut, Spans& scratch);

// PaintSpan's way for a span that does not fit in one eight-byte word of the row.
void PaintLongSpan(std::uint8_t* row, int begin, int end, bool black);

// Makes the pixels begin <= i < end black or white in a row of rowBytes bytes of a 1-bit
// bitmap (bit set = white, leftmost pixel in the highest bit). Inline, and without a branch that
// depends on where a short span falls: a board paints millions of them.
inline void PaintSpan(std::uint8_t* row, int rowBytes, int begin, int end, bool black) {
    const int firstByte = begin >> 3;
    const int offset = begin & 7;
    const int length = end - begin;
    if (length <= 0) {
        return;
    }
    if (offset + length > 64 || firstByte + 8 > rowBytes) {
        PaintLongSpan(row, begin, end, black);
        return;
    }
    // Eight bytes as one big-endian word, the span's bits set in a mask.
    const std::uint64_t mask =
        (~std::uint64_t{0} >> offset) & (~std::uint64_t{0} << (64 - offset - length));
    std::uint64_t word = 0;
    std::memcpy(&word, row + firstByte, sizeof word);
    word = __builtin_bswap64(word);
    word = black ? word & ~mask : word | mask;
    word = __builtin_bswap64(word);
    std::memcpy(row + firstByte, &word, sizeof word);
}

}  // namespace gerber
