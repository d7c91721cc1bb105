#include "gerber/Rasterizer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "gerber/RowSpans.h"
#include "gerber/ShapeScanner.h"
#include "raster/PictureLimit.h"

namespace gerber {

namespace {

// Applies one object after another; the scanners and spans are kept from object to object so
// that a board of many small pads allocates nothing per pad.
class ObjectPainter final {
public:
    ObjectPainter(raster::Bitmap& bitmap, const RasterFrame& frame, bool negative)
        : bitmap_(bitmap), frame_(frame), negative_(negative) {}

    void Paint(const ImageObject& object) {
        if (object.Parts.empty()) {
            return;
        }
        const bool black = (object.Polarity == ObjectPolarity::Dark) != negative_;
        if (object.Parts.size() == 1 && !object.Parts[0].Erase) {
            PaintSingle(object.Parts[0], black);
        } else {
            PaintComposed(object, black);
        }
    }

private:
    void PaintSingle(const ShapePart& part, bool black) {
        ShapeScanner& scanner = Scanner(0);
        scanner.Reset(part, frame_);
        for (int row = scanner.FirstRow(); row <= scanner.LastRow(); ++row) {
            scanner.RowSpans(row, spans_);
            for (const Span span : spans_) {
                PaintSpan(bitmap_.ScanLine(row), span.Begin, span.End, black);
            }
        }
    }

    void PaintComposed(const ImageObject& object, bool black) {
        int first = frame_.Height, last = -1;
        for (std::size_t i = 0; i < object.Parts.size(); ++i) {
            ShapeScanner& scanner = Scanner(i);
            scanner.Reset(object.Parts[i], frame_);
            if (!object.Parts[i].Erase && scanner.FirstRow() <= scanner.LastRow()) {
                first = std::min(first, scanner.FirstRow());
                last = std::max(last, scanner.LastRow());
            }
        }
        for (int row = first; row <= last; ++row) {
            composed_.clear();
            for (std::size_t i = 0; i < object.Parts.size(); ++i) {
                ShapeScanner& scanner = *scanners_[i];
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
            for (const Span span : composed_) {
                PaintSpan(bitmap_.ScanLine(row), span.Begin, span.End, black);
            }
        }
    }

    ShapeScanner& Scanner(std::size_t index) {
        while (scanners_.size() <= index) {
            scanners_.push_back(std::make_unique<ShapeScanner>());
        }
        return *scanners_[index];
    }

    raster::Bitmap& bitmap_;
    const RasterFrame& frame_;
    bool negative_;
    std::vector<std::unique_ptr<ShapeScanner>> scanners_;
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
    ObjectPainter painter(bitmap, frame, layer.Negative);
    for (const ImageObject& object : layer.Objects) {
        painter.Paint(object);
    }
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
