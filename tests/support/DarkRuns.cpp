/*
 * Scans one line of a page and collects its black stretches in ascending order.
 */
#include "DarkRuns.h"

#include "raster/Color.h"

namespace testsupport {

std::vector<DarkRun> DarkRuns(const raster::Bitmap& page, bool alongRow, int at, int from, int to) {
    std::vector<DarkRun> runs;
    int start = -1;
    for (int i = from; i <= to; ++i) {
        // At i == to no pixel is read and dark is false, which closes a run reaching the end.
        const bool dark =
            i < to && (alongRow ? page.Pixel(i, at) : page.Pixel(at, i)) == raster::kBlack;
        if (dark && start < 0) {
            start = i;
        } else if (!dark && start >= 0) {
            runs.push_back({start, i - 1});
            start = -1;
        }
    }
    return runs;
}

}  // namespace testsupport
