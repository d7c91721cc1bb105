/*
 * Sorts a layer's objects by the rows they can touch, so that painters need not search the whole
 * layer. Each object with rows in the frame is listed once in the band where it starts, and again
 * in every later chunk it reaches. Walking the objects by index keeps those lists in file order.
 */
#include "gerber/RowPlan.h"

#include <algorithm>
#include <cmath>

#include "gerber/Bounds.h"

namespace gerber {

namespace {

// The rows an object may touch: those of its parts that add, clipped to the frame.
std::pair<int, int> RowsOf(const ImageObject& object, const RasterFrame& frame) {
    Box box;
    for (const ShapePart& part : object.Parts) {
        if (!part.Erase) {
            box.Add(BoundsOf(part));
        }
    }
    if (box.Empty()) {
        return {0, -1};
    }
    const double scale = frame.PixelsPerNm();
    // A row counts when its centre, half a pixel below its upper edge, lies within the box. A box
    // from 10.2 to 12.6 rows below the top gives ceil(9.7) = 10 to floor(12.1) = 12.
    const double first = std::ceil((frame.Top - box.Top) * scale - 0.5);
    const double last = std::floor((frame.Top - box.Bottom) * scale - 0.5);
    return {static_cast<int>(std::max(first, 0.0)),
            static_cast<int>(std::min(last, static_cast<double>(frame.Height - 1)))};
}

}  // namespace

RowPlan PlanRows(const Layer& layer, const RasterFrame& frame, int bandsPerChunk) {
    RowPlan plan;
    plan.BandsPerChunk = std::max(1, bandsPerChunk);
    plan.Bands = (frame.Height + kBandRows - 1) / kBandRows;
    const int chunkRows = plan.BandsPerChunk * kBandRows;
    plan.Starts.resize(static_cast<std::size_t>(plan.Bands));
    plan.Carried.resize(
        static_cast<std::size_t>((plan.Bands + plan.BandsPerChunk - 1) / plan.BandsPerChunk));
    plan.Rows.reserve(layer.Objects.size());
    for (std::size_t i = 0; i < layer.Objects.size(); ++i) {
        const auto [first, last] = RowsOf(layer.Objects[i], frame);
        // Objects that touch no row get an entry too, so that Rows shares its index with
        // layer.Objects.
        plan.Rows.emplace_back(first, last);
        if (first > last) {
            continue;
        }
        const auto index = static_cast<std::uint32_t>(i);
        plan.Starts[static_cast<std::size_t>(first / kBandRows)].push_back(index);
        // With chunks of 256 rows, an object on rows 200 to 600 starts in band 3 and is carried
        // into chunks 1 and 2.
        for (int chunk = first / chunkRows + 1; chunk * chunkRows <= last; ++chunk) {
            plan.Carried[static_cast<std::size_t>(chunk)].push_back(index);
        }
    }
    return plan;
}

}  // namespace gerber
