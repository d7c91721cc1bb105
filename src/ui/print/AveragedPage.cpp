#include "ui/print/AveragedPage.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The shown index of each page index: page pixel i stands in shown pixel i * shown / page, so
// every page pixel counts once. Where the page is smaller, shown pixels take the page pixel they
// fall on.
std::vector<int> Bins(int page, int shown) {
    std::vector<int> bins(static_cast<std::size_t>(page));
    for (int i = 0; i < page; ++i) {
        bins[static_cast<std::size_t>(i)] =
            static_cast<int>(static_cast<long long>(i) * shown / page);
    }
    return bins;
}

}  // namespace

QImage AveragedPage(const raster::Bitmap& page, QSize size) {
    const int w = std::max(size.width(), 1);
    const int h = std::max(size.height(), 1);
    QImage shown(w, h, QImage::Format_Grayscale8);
    shown.fill(255);
    if (page.Empty() || w > page.Width() || h > page.Height()) {
        return shown;
    }
    const std::vector<int> columns = Bins(page.Width(), w);
    const std::vector<int> rows = Bins(page.Height(), h);
    std::vector<int> black(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<int> count(black.size(), 0);
    for (int y = 0; y < page.Height(); ++y) {
        const std::size_t row = static_cast<std::size_t>(rows[static_cast<std::size_t>(y)]) * w;
        const std::uint8_t* bits = page.ScanLine(y);
        for (int x = 0; x < page.Width(); ++x) {
            const std::size_t at =
                row + static_cast<std::size_t>(columns[static_cast<std::size_t>(x)]);
            // A set bit is white on a 1-bit page, black is 0.
            black[at] += ((bits[x >> 3] >> (7 - (x & 7))) & 1) == 0 ? 1 : 0;
            ++count[at];
        }
    }
    for (int y = 0; y < h; ++y) {
        std::uint8_t* line = shown.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
            line[x] = static_cast<std::uint8_t>(255 - 255 * black[at] / std::max(count[at], 1));
        }
    }
    return shown;
}

}  // namespace ui
