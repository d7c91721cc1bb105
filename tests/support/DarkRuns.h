#pragma once

#include <vector>

#include "raster/Bitmap.h"

namespace testsupport {

// A dark run along a row or a column of a page: its first and last pixel.
struct DarkRun {
    int first;
    int last;
    double Centre() const { return (first + last) / 2.0; }
    int Length() const { return last - first + 1; }
};

// The black runs along row `at` (alongRow) or column `at`, between pixels from and to (excluded).
std::vector<DarkRun> DarkRuns(const raster::Bitmap& page, bool alongRow, int at, int from, int to);

}  // namespace testsupport
