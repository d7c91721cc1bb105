#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "gerber/Layer.h"
#include "gerber/RasterFrame.h"

namespace gerber {

// Rows are painted a band at a time, every object that reaches into the band in file order, so
// that the rows being written stay in the cache however tall the picture; bands are grouped in
// chunks that can be painted independently of each other.
inline constexpr int kBandRows = 64;

// Which objects reach into which rows, worked out once for all painters. Index lists are in file
// order.
struct RowPlan {
    int BandsPerChunk = 1;
    int Bands = 0;
    // The rows an object may touch, clipped to the frame; first > last when it touches none.
    std::vector<std::pair<int, int>> Rows;
    // The objects whose first row lies in a band.
    std::vector<std::vector<std::uint32_t>> Starts;
    // The objects that begin above a chunk's first row and reach into it.
    std::vector<std::vector<std::uint32_t>> Carried;

    int Chunks() const { return static_cast<int>(Carried.size()); }
};

RowPlan PlanRows(const Layer& layer, const RasterFrame& frame, int bandsPerChunk);

}  // namespace gerber
