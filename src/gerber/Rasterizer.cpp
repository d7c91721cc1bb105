#include "gerber/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "base/UsableCores.h"
#include "gerber/BandPainter.h"
#include "gerber/RowPlan.h"
#include "raster/PictureLimit.h"

namespace gerber {

namespace {

// Chunks of four bands (256 rows) keep the threads evenly busy on a board whose objects crowd
// in some rows, while an object that spans chunks is set up again only once per chunk.
constexpr int kBandsPerChunk = 4;
constexpr unsigned kMostThreads = 8;

// Runs work on a few threads, this one among them, and rethrows the first failure of any.
template <class Work>
void RunOnThreads(int threads, Work work) {
    std::exception_ptr failure;
    std::mutex guard;
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(guard);
            failure = failure ? failure : std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t) {
            helpers.emplace_back(guarded);
        }
        guarded();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

raster::Bitmap RasterizeLayer(const Layer& layer, const RasterFrame& frame) {
    raster::CheckPictureSize(frame.Width, frame.Height, raster::PixelFormat::Mono1);
    raster::Bitmap bitmap =
        raster::Bitmap::Unfilled(frame.Width, frame.Height, raster::PixelFormat::Mono1);
    const RowPlan plan = PlanRows(layer, frame, kBandsPerChunk);
    // Chunks write disjoint rows and each painter has its own scanners, so they are painted
    // in any order, each by whichever thread takes it next.
    std::atomic<int> nextChunk{0};
    const int threads =
        static_cast<int>(std::clamp(std::min(base::UsableCores(), kMostThreads), 1u,
                                    static_cast<unsigned>(std::max(1, plan.Chunks()))));
    RunOnThreads(threads, [&] {
        BandPainter painter(layer, plan, bitmap, frame);
        for (int chunk = nextChunk++; chunk < plan.Chunks(); chunk = nextChunk++) {
            painter.PaintChunk(chunk);
        }
    });
    return bitmap;
}

}  // namespace gerber
