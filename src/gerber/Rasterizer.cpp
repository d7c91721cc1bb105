#include "gerber/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gerber/Bounds.h"
#include "gerber/RowSpans.h"
#include "gerber/ShapeScanner.h"
#include "raster/PictureLimit.h"

namespace gerber {

namespace {

// Rows are painted a band at a time, every object that reaches into the band in file order, so
// the rows being written stay in the cache however tall the board; each row still sees the
// objects in file order, which is all the raster rule asks.
constexpr int kBandRows = 64;

// An object being painted: its scanners (one per part) live from its first band to its last.
struct OpenObject {
    std::size_t Index;
    int First, Last;
    std::vector<std::unique_ptr<ShapeScanner>> Scanners;
};

class BandPainter final {
public:
    BandPainter(const Layer& layer, raster::Bitmap& bitmap, const RasterFrame& frame)
        : layer_(layer), bitmap_(bitmap), frame_(frame) {}

    void PaintAll() {
        const std::vector<std::vector<std::size_t>> starts = StartsByBand();
        for (std::size_t band = 0; band < starts.size(); ++band) {
            const int top = static_cast<int>(band) * kBandRows;
            const int bottom = std::min(top + kBandRows, frame_.Height) - 1;
            Admit(starts[band]);
            for (OpenObject& object : open_) {
                PaintRows(object, std::max(top, object.First), std::min(bottom, object.Last));
            }
            Retire(bottom);
        }
    }

private:
    // The rows an object may touch: those of its parts that add, clipped to the frame.
    std::pair<int, int> RowsOf(const ImageObject& object) const {
        Box box;
        for (const ShapePart& part : object.Parts) {
            if (!part.Erase) {
                box.Add(BoundsOf(part));
            }
        }
        if (box.Empty()) {
            return {0, -1};
        }
        const double scale = frame_.PixelsPerNm();
        const double first = std::ceil((frame_.Top - box.Top) * scale - 0.5);
        const double last = std::floor((frame_.Top - box.Bottom) * scale - 0.5);
        return {static_cast<int>(std::max(first, 0.0)),
                static_cast<int>(std::min(last, static_cast<double>(frame_.Height - 1)))};
    }

    std::vector<std::vector<std::size_t>> StartsByBand() {
        std::vector<std::vector<std::size_t>> starts(
            static_cast<std::size_t>((frame_.Height + kBandRows - 1) / kBandRows));
        rows_.resize(layer_.Objects.size());
        for (std::size_t i = 0; i < layer_.Objects.size(); ++i) {
            rows_[i] = RowsOf(layer_.Objects[i]);
            if (rows_[i].first <= rows_[i].second) {
                starts[static_cast<std::size_t>(rows_[i].first / kBandRows)].push_back(i);
            }
        }
        return starts;
    }

    // Opens the objects that start in this band; the open list stays in file order.
    void Admit(const std::vector<std::size_t>& indices) {
        const std::size_t before = open_.size();
        for (const std::size_t index : indices) {
            OpenObject object{index, rows_[index].first, rows_[index].second, {}};
            for (const ShapePart& part : layer_.Objects[index].Parts) {
                object.Scanners.push_back(Take());
                object.Scanners.back()->Reset(part, frame_);
            }
            open_.push_back(std::move(object));
        }
        std::inplace_merge(
            open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(before), open_.end(),
            [](const OpenObject& a, const OpenObject& b) { return a.Index < b.Index; });
    }

    void Retire(int bottom) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            if (open_[i].Last <= bottom) {
                for (auto& scanner : open_[i].Scanners) {
                    pool_.push_back(std::move(scanner));
                }
            } else {
                if (kept != i) {
                    open_[kept] = std::move(open_[i]);
                }
                ++kept;
            }
        }
        open_.resize(kept);
    }

    std::unique_ptr<ShapeScanner> Take() {
        if (pool_.empty()) {
            return std::make_unique<ShapeScanner>();
        }
        std::unique_ptr<ShapeScanner> scanner = std::move(pool_.back());
        pool_.pop_back();
        return scanner;
    }

    void PaintRows(OpenObject& open, int first, int last) {
        const ImageObject& object = layer_.Objects[open.Index];
        const bool black = (object.Polarity == ObjectPolarity::Dark) != layer_.Negative;
        if (object.Parts.size() == 1 && open.Scanners[0]->SingleCapsule()) {
            const ShapeScanner& scanner = *open.Scanners[0];
            Span span{};
            for (int row = first; row <= last; ++row) {
                if (scanner.CapsuleSpan(row, span)) {
                    PaintSpan(bitmap_.ScanLine(row), span.Begin, span.End, black);
                }
            }
            return;
        }
        for (int row = first; row <= last; ++row) {
            Spans& spans = RowOf(object, open, row);
            for (const Span span : spans) {
                PaintSpan(bitmap_.ScanLine(row), span.Begin, span.End, black);
            }
        }
    }

    // The object's pixels in the row: its parts composed in order.
    Spans& RowOf(const ImageObject& object, OpenObject& open, int row) {
        if (object.Parts.size() == 1) {
            open.Scanners[0]->RowSpans(row, spans_);
            return spans_;
        }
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

    const Layer& layer_;
    raster::Bitmap& bitmap_;
    const RasterFrame& frame_;
    std::vector<std::pair<int, int>> rows_;
    std::vector<OpenObject> open_;
    std::vector<std::unique_ptr<ShapeScanner>> pool_;
    Spans spans_, composed_, scratch_;
};

}  // namespace

raster::Bitmap RasterizeLayer(const Layer& layer, const RasterFrame& frame) {
    raster::CheckPictureSize(frame.Width, frame.Height, raster::PixelFormat::Mono1);
    raster::Bitmap bitmap =
        raster::Bitmap::Unfilled(frame.Width, frame.Height, raster::PixelFormat::Mono1);
    const std::size_t rowBytes = (static_cast<std::size_t>(frame.Width) + 7) / 8;
    for (int row = 0; row < frame.Height; ++row) {
        std::fill_n(bitmap.ScanLine(row), rowBytes, layer.Negative ? 0x00 : 0xFF);
    }
    BandPainter(layer, bitmap, frame).PaintAll();
    // The bits past the last pixel of a row stay white, as every bitmap keeps its padding.
    if (layer.Negative && frame.Width % 8 != 0) {
        const std::uint8_t pad = static_cast<std::uint8_t>(0xFFu >> (frame.Width % 8));
        for (int row = 0; row < frame.Height; ++row) {
            bitmap.ScanLine(row)[rowBytes - 1] |= pad;
        }
    }
    return bitmap;
}

}  // namespace gerber
