/*
 * Paints a chunk band by band: background, then newly starting objects, then the rows of all open
 * objects, and finally the release of those that have ended. The open list is sorted by object
 * index, so later objects paint over earlier ones. Scanners move between the open objects and a
 * pool instead of being made anew for each part. The list is emptied after a chunk's last band, so
 * the same painter can take another chunk next.
 */
#include "gerber/BandPainter.h"

#include <algorithm>

namespace gerber {

namespace {

// Parts can be painted straight into the bitmap only while none erases. The pixels an erasing part
// removes must show what lay beneath the object, which painting the earlier parts would already
// have overwritten.
bool TakesAway(const ImageObject& object) {
    return std::any_of(object.Parts.begin(), object.Parts.end(),
                       [](const ShapePart& part) { return part.Erase; });
}

}  // namespace

// A row takes whole bytes: 13 pixels need (13 + 7) / 8 = 2. run_ has one span for each row of a
// band, the most PaintCapsuleRows fills at a time.
BandPainter::BandPainter(const Layer& layer, const RowPlan& plan, raster::Bitmap& bitmap,
                         const RasterFrame& frame)
    : layer_(layer),
      plan_(plan),
      bitmap_(bitmap),
      frame_(frame),
      rowBytes_((frame.Width + 7) / 8),
      run_(kBandRows) {}

void BandPainter::PaintChunk(int chunk) {
    const int firstBand = chunk * plan_.BandsPerChunk;
    const int endBand = std::min(firstBand + plan_.BandsPerChunk, plan_.Bands);
    // Objects from the chunk's carried list must be opened before its first band, since the bands'
    // own start lists are read only from here on.
    Admit(plan_.Carried[static_cast<std::size_t>(chunk)], firstBand * kBandRows);
    for (int band = firstBand; band < endBand; ++band) {
        const int top = band * kBandRows;
        // Both row limits are inclusive, and the last band may be short: if a band had 64 rows, a
        // height of 100 would give band 1 the rows 64 to 99.
        const int bottom = std::min(top + kBandRows, frame_.Height) - 1;
        PaintBackground(top, bottom);
        Admit(plan_.Starts[static_cast<std::size_t>(band)], top);
        for (OpenObject& object : open_) {
            PaintRows(object, std::max(top, object.First), std::min(bottom, object.Last));
        }
        // After the last band the limit is the picture's height rather than the band's end, so
        // objects reaching into the next chunk are released too.
        Retire(band + 1 == endBand ? frame_.Height : bottom);
    }
}

void BandPainter::PaintBackground(int top, int bottom) {
    // The bits past the last pixel of a row stay white, as every bitmap keeps its padding.
    const int tail = frame_.Width % 8;
    // A width of 13 leaves a tail of 5, and 0xFF >> 5 = 0x07 sets the three unused low bits. This
    // matters for a negative layer, whose fill is 0x00.
    const auto pad = static_cast<std::uint8_t>(tail == 0 ? 0 : 0xFFu >> tail);
    for (int row = top; row <= bottom; ++row) {
        std::uint8_t* line = bitmap_.ScanLine(row);
        std::fill_n(line, rowBytes_, layer_.Negative ? 0x00 : 0xFF);
        line[rowBytes_ - 1] |= pad;
    }
}

// Opens the objects given, from row top on; the open list stays in file order.
void BandPainter::Admit(const std::vector<std::uint32_t>& indices, int top) {
    const std::size_t before = open_.size();
    for (const std::uint32_t index : indices) {
        const auto [first, last] = plan_.Rows[index];
        OpenObject object{index, std::max(first, top), last, {}};
        for (const ShapePart& part : layer_.Objects[index].Parts) {
            // Scanners are added in the order of the parts, so Scanners[i] belongs to Parts[i]
            // wherever the two are used together.
            object.Scanners.push_back(Take());
            object.Scanners.back()->Reset(part, frame_);
        }
        open_.push_back(std::move(object));
    }
    // The merge needs both halves ascending by index, so the plan's lists must be sorted: open 2,
    // 7 and new 4, 9 become 2, 4, 7, 9.
    std::inplace_merge(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(before),
                       open_.end(),
                       [](const OpenObject& a, const OpenObject& b) { return a.Index < b.Index; });
}

// Moves the surviving objects forward in place, which keeps their order. Last is inclusive, so an
// object ending on row bottom is finished.
void BandPainter::Retire(int bottom) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < open_.size(); ++i) {
        if (open_[i].Last <= bottom) {
            for (auto& scanner : open_[i].Scanners) {
                pool_.push_back(std::move(scanner));
            }
        } else {
            // Skips moving an object onto itself, which could lose its scanners.
            if (kept != i) {
                open_[kept] = std::move(open_[i]);
            }
            ++kept;
        }
    }
    open_.resize(kept);
}

std::unique_ptr<ShapeScanner> BandPainter::Take() {
    if (pool_.empty()) {
        return std::make_unique<ShapeScanner>();
    }
    // A pooled scanner still belongs to its former part until the caller resets it, as Admit does.
    std::unique_ptr<ShapeScanner> scanner = std::move(pool_.back());
    pool_.pop_back();
    return scanner;
}

void BandPainter::PaintRows(OpenObject& open, int first, int last) {
    if (first > last) {
        return;
    }
    const ImageObject& object = layer_.Objects[open.Index];
    // The comparison acts as an exclusive or: dark is black in a positive layer and white in a
    // negative one, and clear is the reverse.
    const bool black = (object.Polarity == ObjectPolarity::Dark) != layer_.Negative;
    if (object.Parts.size() == 1 && open.Scanners[0]->SingleCapsule()) {
        PaintCapsuleRows(*open.Scanners[0], first, last, black);
    } else if (!TakesAway(object)) {
        PaintPartRows(object, open, first, last, black);
    } else {
        for (int row = first; row <= last; ++row) {
            for (const Span span : ComposedRow(object, open, row)) {
                PaintSpan(bitmap_.ScanLine(row), rowBytes_, span.Begin, span.End, black);
            }
        }
    }
}

void BandPainter::PaintCapsuleRows(const ShapeScanner& scanner, int first, int last, bool black) {
    scanner.CapsuleRun(first, last, run_.data());
    for (int row = first; row <= last; ++row) {
        const Span span = run_[static_cast<std::size_t>(row - first)];
        PaintSpan(bitmap_.ScanLine(row), rowBytes_, span.Begin, span.End, black);
    }
}

// Where no part takes anything away, the object is the union of its parts, and painting each
// part's pieces in turn paints it.
void BandPainter::PaintPartRows(const ImageObject& object, OpenObject& open, int first, int last,
                                bool black) {
    for (std::size_t i = 0; i < object.Parts.size(); ++i) {
        ShapeScanner& scanner = *open.Scanners[i];
        // A part may cover fewer rows than its object, so the rows are cut to its own. Pieces that
        // overlap do no harm, as all are painted in one colour.
        const int begin = std::max(first, scanner.FirstRow());
        const int end = std::min(last, scanner.LastRow());
        if (scanner.SingleCapsule()) {
            PaintCapsuleRows(scanner, begin, end, black);
            continue;
        }
        for (int row = begin; row <= end; ++row) {
            scanner.RowPieces(row, spans_);
            for (const Span span : spans_) {
                PaintSpan(bitmap_.ScanLine(row), rowBytes_, span.Begin, span.End, black);
            }
        }
    }
}

// The object's pixels in the row: its parts composed in order.
Spans& BandPainter::ComposedRow(const ImageObject& object, OpenObject& open, int row) {
    if (object.Parts.size() == 1) {
        open.Scanners[0]->RowSpans(row, spans_);
        return spans_;
    }
    // The result lives in a member and lasts until the next call. The order of the parts decides
    // it: uniting 0–10, subtracting 4–6 and uniting 5–8 leaves 0–4 and 5–10.
    composed_.clear();
    for (std::size_t i = 0; i < object.Parts.size(); ++i) {
        ShapeScanner& scanner = *open.Scanners[i];
        if (row < scanner.FirstRow() || row > scanner.LastRow()) {
            continue;
        }
        scanner.RowSpans(row, spans_);
        if (object.Parts[i].Erase) {
            SubtractSpans(composed_, spans_, scratch_);
        } else {
            UniteSpans(composed_, spans_, scratch_);
        }
    }
    return composed_;
}

}  // namespace gerber
