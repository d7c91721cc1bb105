/*
 * Maps between picture pixels and view pixels at a fractional zoom, in integers except where a
 * coordinate is itself fractional. Each axis first fixes its zoomed size and centring offset from
 * picture, view and scale; the mappings then subtract that offset and add the scroll position, or
 * the reverse. IndexAt rounds down and LastZoomed rounds up to match it, so marker lines and mouse
 * hits agree on the pixel.
 */
#include "ui/crop/CropGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui {

namespace {

// Division rounding towards minus infinity, as picture indices left of the picture need.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates towards zero: -1 / 4 gives 0 with a remainder, so the quotient drops
    // to -1.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

}  // namespace

ZoomScale ZoomScale::Make(std::int64_t num, std::int64_t den) {
    if (num <= 0 || den <= 0) {
        return {};
    }
    // Cross-multiplied to stay in integers: 1/100 gives 64 < 100 and becomes 1/64.
    if (num * kMinDen < den) {
        return {1, kMinDen};
    }
    if (num > kMaxNum * den) {
        return {kMaxNum, 1};
    }
    // Lowest terms make equal zooms compare equal field by field, as 2/4 becomes 1/2.
    const std::int64_t divisor = std::gcd(num, den);
    return {num / divisor, den / divisor};
}

ZoomScale ZoomScale::Fit(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight) {
    const std::int64_t w = std::max(pictureWidth, 1);
    const std::int64_t h = std::max(pictureHeight, 1);
    const std::int64_t vw = std::max(viewWidth, 1);
    const std::int64_t vh = std::max(viewHeight, 1);
    // The narrower of the two ratios vw / w and vh / h.
    return vw * h <= vh * w ? Make(vw, w) : Make(vh, h);
}

// Powers of two run from 1/64 to 16; a scale between two of them steps to the nearer one in
// the asked direction.
ZoomScale ZoomScale::StepIn() const {
    // Climbs from the smallest power until it passes this scale: 3/4 ends at 1, and 1 at 2. At the
    // upper limit it stops, even without having passed.
    ZoomScale step{1, kMinDen};
    while (step.Num * Den <= Num * step.Den && !(step == ZoomScale{kMaxNum, 1})) {
        step = step.Den > 1 ? ZoomScale{1, step.Den / 2} : ZoomScale{step.Num * 2, 1};
    }
    return step;
}

ZoomScale ZoomScale::StepOut() const {
    ZoomScale step{kMaxNum, 1};
    while (step.Num * Den >= Num * step.Den && !(step == ZoomScale{1, kMinDen})) {
        step = step.Num > 1 ? ZoomScale{step.Num / 2, 1} : ZoomScale{1, step.Den * 2};
    }
    return step;
}

// Initialisers run in declaration order, which content_, shown_ and offset_ rely on. A 300-pixel
// picture at 1/2 in a 400-pixel view gets content 150 and offset 125.
CropAxis::CropAxis(int pictureSize, int viewSize, ZoomScale scale)
    : picture_(std::max(pictureSize, 1)),
      view_(std::max(viewSize, 1)),
      scale_(scale),
      content_(static_cast<int>(std::max<std::int64_t>(picture_ * scale.Num / scale.Den, 1))),
      shown_(std::min(view_, content_)),
      offset_((view_ - shown_) / 2) {}

int CropAxis::IndexAt(int v, int scroll) const {
    const std::int64_t zoomed = static_cast<std::int64_t>(v) - offset_ + scroll;
    return static_cast<int>(FloorDiv(zoomed * scale_.Den, scale_.Num));
}

// The last zoomed pixel p with IndexAt(p) == index, before offset and scroll: the pixel just
// before the one where index + 1 begins.
std::int64_t CropAxis::LastZoomed(int index) const {
    return CeilDiv((static_cast<std::int64_t>(index) + 1) * scale_.Num, scale_.Den) - 1;
}

int CropAxis::LastPixel(int index, int scroll) const {
    return static_cast<int>(LastZoomed(index) + offset_ - scroll);
}

int CropAxis::FirstPixel(int index, int scroll) const {
    // Zoomed out, an index may begin no pixel of its own: at 1/2, index 1 has LastZoomed(0) + 1 =
    // 1 but sits on pixel 0, so the smaller value counts.
    const std::int64_t first = std::min(LastZoomed(index - 1) + 1, LastZoomed(index));
    return static_cast<int>(first + offset_ - scroll);
}

std::optional<int> CropAxis::Line(int index, int scroll, bool lastEdge) const {
    const int pixel = lastEdge ? LastPixel(index, scroll) : FirstPixel(index, scroll);
    if (pixel < offset_) {
        return std::nullopt;
    }
    return pixel;
}

int CropAxis::ScrollFor(double p, int v) const {
    const double zoomed = p * scale_.Value();
    // This is CoordinateAt solved for scroll; the clamp comes before the narrowing to int.
    const auto scroll = static_cast<long long>(std::floor(zoomed - (v - offset_)));
    return static_cast<int>(std::clamp<long long>(scroll, 0, ScrollMaximum()));
}

double CropAxis::CoordinateAt(double v, int scroll) const {
    return (v - offset_ + scroll) / scale_.Value();
}

std::vector<CropAxis::Span> CropAxis::DeviceSpans(int scroll, int quarters, int deviceCount) const {
    // Device pixel d shows zoomed coordinates from d * 4 / quarters + scroll on.
    const std::int64_t den = static_cast<std::int64_t>(quarters) * scale_.Num;
    const auto indexAt = [&](std::int64_t d) {
        const std::int64_t zoomedQuarters = d * 4 + static_cast<std::int64_t>(quarters) * scroll;
        return FloorDiv(zoomedQuarters * scale_.Den, den);
    };
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(std::max(deviceCount, 0)));
    std::int64_t first = indexAt(0);
    for (int d = 0; d < deviceCount; ++d) {
        // Zoomed in, neighbouring device pixels show the same index again.
        const std::int64_t next = indexAt(d + 1);
        // At 2:1 and ratio 1, indexAt yields 0, 0, 1, so the first span would be empty without
        // this; at 1/2 it yields 0, 2, 4 and spans of two.
        const std::int64_t end = std::max(next, first + 1);
        const auto clampedFirst =
            static_cast<int>(std::clamp<std::int64_t>(first, 0, picture_ - 1));
        // A span past the picture's end still keeps the last index, because averaging divides by
        // the span's length.
        const auto clampedEnd =
            static_cast<int>(std::clamp<std::int64_t>(end, clampedFirst + 1, picture_));
        spans.push_back({clampedFirst, clampedEnd});
        first = next;
    }
    return spans;
}

CropGeometry::CropGeometry(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight,
                           ZoomScale scale)
    : pictureWidth_(pictureWidth),
      pictureHeight_(pictureHeight),
      scale_(scale),
      x_(pictureWidth, viewWidth, scale),
      y_(pictureHeight, viewHeight, scale) {}

double CropGeometry::ExtentCm(int pixels, float pixelsPerMetre) {
    return static_cast<double>(pixels) * 100.0 / static_cast<double>(pixelsPerMetre);
}

}  // namespace ui
