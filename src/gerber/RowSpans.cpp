/*
 * Does set arithmetic on the pixel spans of a row and paints spans too long or too near the row's
 * end for the inline way. Union and difference build their result in scratch and swap it in, so
 * the buffers are reused from row to row; scratch must be neither of the operands.
 */
#include "gerber/RowSpans.h"

#include <algorithm>
#include <cstring>

namespace gerber {

void NormaliseSpans(Spans& spans) {
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.Begin < b.Begin; });
    std::size_t kept = 0;
    for (const Span span : spans) {
        if (span.End <= span.Begin) {
            continue;
        }
        // Spans that only touch are merged as well: [0,4) and [4,6) become [0,6). The write
        // position never overtakes the read position, so no unread span is overwritten.
        if (kept > 0 && span.Begin <= spans[kept - 1].End) {
            spans[kept - 1].End = std::max(spans[kept - 1].End, span.End);
        } else {
            spans[kept++] = span;
        }
    }
    spans.resize(kept);
}

void UniteSpans(Spans& into, const Spans& add, Spans& scratch) {
    if (add.empty()) {
        return;
    }
    scratch.clear();
    // Both inputs must already be sorted by Begin.
    std::merge(into.begin(), into.end(), add.begin(), add.end(), std::back_inserter(scratch),
               [](Span a, Span b) { return a.Begin < b.Begin; });
    NormaliseSpans(scratch);
    into.swap(scratch);
}

void SubtractSpans(Spans& from, const Spans& cut, Spans& scratch) {
    if (cut.empty() || from.empty()) {
        return;
    }
    scratch.clear();
    std::size_t c = 0;
    for (Span span : from) {
        // Cuts that end before this span cannot meet later ones either, so c only moves forward.
        // The inner loop has its own index because one cut may reach into the next span.
        while (c < cut.size() && cut[c].End <= span.Begin) {
            ++c;
        }
        for (std::size_t k = c; k < cut.size() && cut[k].Begin < span.End; ++k) {
            if (cut[k].Begin > span.Begin) {
                scratch.push_back({span.Begin, cut[k].Begin});
            }
            // Taking [2,4) and [6,12) from [0,10) emits [0,2) and [4,6); Begin then becomes 12,
            // past the end, and nothing remains.
            span.Begin = std::max(span.Begin, cut[k].End);
        }
        if (span.Begin < span.End) {
            scratch.push_back(span);
        }
    }
    from.swap(scratch);
}

void PaintLongSpan(std::uint8_t* row, int begin, int end, bool black) {
    const int firstByte = begin >> 3;
    const int lastByte = (end - 1) >> 3;
    // The leftmost pixel is the highest bit: begin 3 gives 0x1F, and end 13 gives 0xF8 for the
    // second byte. The span must not be empty.
    const auto headMask = static_cast<std::uint8_t>(0xFFu >> (begin & 7));
    const auto tailMask = static_cast<std::uint8_t>(0xFFu << (7 - ((end - 1) & 7)));
    const auto paint = [row, black](int index, std::uint8_t mask) {
        row[index] = black ? static_cast<std::uint8_t>(row[index] & ~mask)
                           : static_cast<std::uint8_t>(row[index] | mask);
    };
    // Within a single byte both masks must hold at once, and the memset length below would be
    // negative.
    if (firstByte == lastByte) {
        paint(firstByte, headMask & tailMask);
        return;
    }
    paint(firstByte, headMask);
    std::memset(row + firstByte + 1, black ? 0x00 : 0xFF,
                static_cast<std::size_t>(lastByte - firstByte - 1));
    paint(lastByte, tailMask);
}

}  // namespace gerber
