#pragma once

#include <memory>
#include <vector>

#include "gerber/Layer.h"
#include "gerber/RasterFrame.h"
#include "gerber/RowPlan.h"
#include "gerber/RowSpans.h"
#include "gerber/ShapeScanner.h"
#include "raster/Bitmap.h"

namespace gerber {

// Paints whole chunks of rows of a layer's picture: the background first, then every object
// that reaches into the rows, in file order. Painters of different chunks share nothing but the
// plan and write disjoint rows, so each thread can have one of its own.
class BandPainter final {
public:
    BandPainter(const Layer& layer, const RowPlan& plan, raster::Bitmap& bitmap,
                const RasterFrame& frame);

    void PaintChunk(int chunk);

private:
    // An object being painted: its scanners (one per part) live from its first band to its
    // last.
    struct OpenObject {
        std::uint32_t Index;
        int First, Last;
        std::vector<std::unique_ptr<ShapeScanner>> Scanners;
    };

    void PaintBackground(int top, int bottom);
    void Admit(const std::vector<std::uint32_t>& indices, int top);
    void Retire(int bottom);
    std::unique_ptr<ShapeScanner> Take();
    void PaintRows(OpenObject& object, int first, int last);
    void PaintCapsuleRows(const ShapeScanner& scanner, int first, int last, bool black);
    void PaintPartRows(const ImageObject& object, OpenObject& open, int first, int last,
                       bool black);
    Spans& ComposedRow(const ImageObject& object, OpenObject& open, int row);

    const Layer& layer_;
    const RowPlan& plan_;
    raster::Bitmap& bitmap_;
    const RasterFrame& frame_;
    const int rowBytes_;
    std::vector<OpenObject> open_;
    std::vector<std::unique_ptr<ShapeScanner>> pool_;
    std::vector<Span> run_;
    Spans spans_, composed_, scratch_;
};

}  // namespace gerber
