#pragma once

#include <cstdint>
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

// Makes the pixels of the span black or white in a row of a 1-bit bitmap (bit set = white,
// leftmost pixel in the highest bit).
void PaintSpan(std::uint8_t* row, int begin, int end, bool black);

}  // namespace gerber
