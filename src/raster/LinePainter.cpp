#include "raster/LinePainter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace raster {

namespace {

using Wide = __int128;

constexpr std::int64_t kNever = std::int64_t{1} << 62;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// The thin path: pixel i lies i steps along the major axis and Minor(i) steps along the other.
// Coordinates stay within a few times 2^32, so 64 bits hold them; only the products of the
// rounding need 128.
struct LinePainter::Path final {
    std::int64_t x0;
    std::int64_t y0;
    std::int64_t sx;
    std::int64_t sy;
    std::int64_t n;
    std::int64_t dm;
    bool xMajor;

    std::int64_t Minor(std::int64_t i) const {
        if (dm == 0) {
            return 0;
        }
        return static_cast<std::int64_t>((Wide{2} * i * dm + n) / (Wide{2} * n));
    }
    std::int64_t X(std::int64_t i) const { return x0 + sx * (xMajor ? i : Minor(i)); }
    std::int64_t Y(std::int64_t i) const { return y0 + sy * (xMajor ? Minor(i) : i); }

    // The first i whose minor offset reaches f (kNever when the path never gets there).
    std::int64_t FirstMinorAtLeast(std::int64_t f) const {
        if (f <= 0) {
            return 0;
        }
        if (dm == 0) {
            return kNever;
        }
        const Wide num = Wide{n} * (Wide{2} * f - 1);
        const Wide den = Wide{2} * dm;
        return static_cast<std::int64_t>(std::min<Wide>((num + den - 1) / den, kNever));
    }

    // The pixels i whose centre row lies in lo..hi, as an inclusive range (empty when a > b).
    std::pair<std::int64_t, std::int64_t> RowsBetween(std::int64_t lo, std::int64_t hi) const {
        const std::int64_t a = sy > 0 ? lo - y0 : y0 - hi;
        const std::int64_t b = sy > 0 ? hi - y0 : y0 - lo;
        if (!xMajor) {
            return {a, b};
        }
        return {FirstMinorAtLeast(a), FirstMinorAtLeast(b + 1) - 1};
    }
};

LinePainter::LinePainter(SpanPainter& painter, const Pen& pen, Color gapColor)
    : painter_(painter),
      pen_(pen),
      gapColor_(gapColor),
      width_(std::max(pen.width, 1)),
      half_(width_ / 2) {}

std::int64_t LinePainter::Draw(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                               std::int64_t phase) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    Path path{x0,
              y0,
              dx < 0 ? -1 : 1,
              dy < 0 ? -1 : 1,
              xMajor ? std::llabs(dx) : std::llabs(dy),
              xMajor ? std::llabs(dy) : std::llabs(dx),
              xMajor};
    const std::int64_t phaseAfter = (phase + path.n) % (8 * width_);
    if (path.n == 0 || painter_.ClipEmpty()) {
        return phaseAfter;
    }
    // Only pixels whose square can reach the clip along the major axis are visited, so a line
    // of any length costs no more than the clip's extent.
    const Rect& clip = painter_.Clip();
    const std::int64_t lo = (xMajor ? clip.left : clip.top) + half_ - width_ + 1;
    const std::int64_t hi = (xMajor ? clip.right : clip.bottom) + half_ - 1;
    const std::int64_t start = xMajor ? x0 : y0;
    const std::int64_t step = xMajor ? path.sx : path.sy;
    const std::int64_t first = std::max<std::int64_t>(step > 0 ? lo - start : start - hi, 0);
    const std::int64_t last = std::min(step > 0 ? hi - start : start - lo, path.n - 1);
    if (first <= last) {
        if (pen_.style == PenStyle::Dash) {
            DrawRuns(path, first, last, phase, true);
            DrawRuns(path, first, last, phase, false);
        } else {
            painter_.SetColor(pen_.color);
            DrawRun(path, first, last);
        }
    }
    return phaseAfter;
}

void LinePainter::DrawRuns(const Path& path, std::int64_t first, std::int64_t last,
                           std::int64_t phase, bool gaps) {
    const std::int64_t on = 6 * width_;
    const std::int64_t period = 8 * width_;
    painter_.SetColor(gaps ? gapColor_ : pen_.color);
    // Pixel i is on the dash pattern at position phase + i; dash k starts at k * period.
    for (std::int64_t k = FloorDiv(phase + first, period); k <= FloorDiv(phase + last, period);
         ++k) {
        const std::int64_t dashStart = k * period - phase;
        const std::int64_t runStart = gaps ? dashStart + on : dashStart;
        const std::int64_t runEnd = gaps ? dashStart + period - 1 : dashStart + on - 1;
        const std::int64_t a = std::max(runStart, first);
        const std::int64_t b = std::min(runEnd, last);
        if (a <= b) {
            DrawRun(path, a, b);
        }
    }
}

void LinePainter::DrawRun(const Path& path, std::int64_t first, std::int64_t last) {
    const Rect& clip = painter_.Clip();
    const std::int64_t ya = path.Y(first);
    const std::int64_t yb = path.Y(last);
    const std::int64_t top = std::max<std::int64_t>(std::min(ya, yb) - half_, clip.top);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::max(ya, yb) - half_ + width_, clip.bottom);
    // Row by row: the squares that cover a row belong to consecutive path pixels whose columns
    // move by at most one per pixel, so together they cover one unbroken span.
    for (std::int64_t y = top; y < bottom; ++y) {
        auto [a, b] = path.RowsBetween(y + half_ - width_ + 1, y + half_);
        a = std::max(a, first);
        b = std::min(b, last);
        if (a > b) {
            continue;
        }
        const std::int64_t xa = path.X(a);
        const std::int64_t xb = path.X(b);
        painter_.Fill(std::min(xa, xb) - half_, y, std::max(xa, xb) - half_ + width_, y + 1);
    }
}

}  // namespace raster
