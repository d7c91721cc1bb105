/*
 * Turns the paths of one shape part into spans of pixels, row by row. Reset scales each path to
 * pixel points and builds capsules (strokes) or directed edges (fills) from them, sorted by where
 * they begin. RowPieces then sweeps downwards: next_ admits pieces as the rows reach them, active_
 * holds those still in reach, and the row's crossings are rounded to spans. Pieces once passed are
 * dropped, so rows may be skipped or repeated, but going back needs another Reset. CapsuleRun
 * stands outside this sweep and changes no state.
 */
#include "gerber/ShapeScanner.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "gerber/ArcGeometry.h"

namespace gerber {

namespace {

// How far a straight piece may stray from the arc it stands for, in pixels.
constexpr double kArcTolerance = 0.05;
constexpr int kMostPiecesPerArc = 1 << 16;

int RowOf(double v, bool up) {
    // The row whose centre v lies at or just past (up: just before).
    const double row = up ? std::floor(v - 0.5) : std::ceil(v - 0.5);
    // NaN would pass through clamp, and casting it to int is undefined; these answers make a range
    // with two NaN bounds run from 0 to -1, which is empty.
    if (std::isnan(row)) {
        return up ? -1 : 0;
    }
    return static_cast<int>(std::clamp(row, -1.0, 2e9));
}

// Pixel i is in when low <= i + 1/2 <= high. Clamped to the row first, the bounds are small and
// non-negative, so truncation rounds them without a call to ceil or floor.
inline bool ToSpan(double low, double high, int width, Span& span) {
    const double first = std::max(low - 0.5, 0.0);
    const double last = std::min(high - 0.5, static_cast<double>(width) - 1);
    if (!(first <= last)) {
        return false;
    }
    // Rounds first up and last down: bounds 2.3 and 5.6 become 1.8 and 5.1, so Begin is 2 and End
    // 6. Bounds 2.6 and 3.4 hold no pixel centre and end with Begin = End = 3.
    span.Begin = static_cast<int>(first);
    span.Begin += static_cast<double>(span.Begin) < first ? 1 : 0;
    span.End = static_cast<int>(last) + 1;
    return span.Begin < span.End;
}

// Widens [low, high] by the chord of the pen's disk about (x, y) at height v, if v crosses it.
inline void AddCap(double x, double y, double r2, double v, double& low, double& high) {
    const double dy = v - y;
    if (dy * dy <= r2) {
        const double h = std::sqrt(r2 - dy * dy);
        low = std::min(low, x - h);
        high = std::max(high, x + h);
    }
}

}  // namespace

// Where the row at height v crosses the capsule, as a span of x; false when it does not. The
// capsule is convex, so the crossing is one interval: the union of the end disks' chords and
// the body's. The kind of body is a template argument, so that a run of rows of one capsule
// decides it once.
template <int Body>
inline bool ShapeScanner::IntervalOf(const Capsule& c, double v, double& low, double& high) {
    low = 1e300;
    high = -1e300;
    const double r2 = c.Radius * c.Radius;
    AddCap(c.Ax, c.Ay, r2, v, low, high);
    AddCap(c.Bx, c.By, r2, v, low, high);
    const double ov = v - c.Ay;
    double lo = 1e300, hi = -1e300;
    if constexpr (Body == kHorizontal) {
        if (std::fabs(ov) <= c.Radius) {
            lo = std::min(c.Ax, c.Bx);
            hi = std::max(c.Ax, c.Bx);
        }
    } else if constexpr (Body != kDot) {
        // The body's crossing is where two bands overlap: within the radius of the segment's line,
        // and between the perpendiculars through its ends. For A = (0, 0), B = (4, 3), radius 1
        // and v = 1.5, mid is 2 and AcrossHalf 5/3, giving 0.33 to 3.67; the second band, -1.125
        // to 5.125, cuts nothing off.
        const double mid = c.Ax + c.AcrossSlope * ov;
        lo = mid - c.AcrossHalf;
        hi = mid + c.AcrossHalf;
        if constexpr (Body == kSlanted) {
            const double alongA = c.Ax + c.AlongSlope * ov;
            const double alongB = alongA + c.AlongSpan;
            lo = std::max(lo, std::min(alongA, alongB));
            hi = std::min(hi, std::max(alongA, alongB));
        } else {
            // A vertical segment: the foot lies between the ends when the row does.
            const double t = ov / c.AlongSpan;
            // AlongSpan is By - Ay with its sign here, so t runs from 0 to 1 whichever end is on
            // top; lo - 1 makes the interval empty.
            hi = t >= 0 && t <= 1 ? hi : lo - 1;
        }
    }
    if (lo <= hi) {
        low = std::min(low, lo);
        high = std::max(high, hi);
    }
    return low <= high;
}

// Calls visit with the capsule's kind of body as a compile-time constant.
template <typename Visit>
decltype(auto) ShapeScanner::OnBody(int body, Visit visit) {
    switch (body) {
        case kDot:
            return visit(std::integral_constant<int, kDot>{});
        case kHorizontal:
            return visit(std::integral_constant<int, kHorizontal>{});
        case kVertical:
            return visit(std::integral_constant<int, kVertical>{});
        default:
            return visit(std::integral_constant<int, kSlanted>{});
    }
}

bool ShapeScanner::Interval(const Capsule& c, double v, double& low, double& high) {
    return OnBody(c.Body, [&](auto body) { return IntervalOf<body.value>(c, v, low, high); });
}

template <int Body>
void ShapeScanner::RunOf(const Capsule& capsule, int first, int last, int width, Span* out) {
    for (int row = first; row <= last; ++row, ++out) {
        double low = 0, high = 0;
        if (!IntervalOf<Body>(capsule, row + 0.5, low, high) || !ToSpan(low, high, width, *out)) {
            *out = Span{0, 0};
        }
    }
}

void ShapeScanner::Reset(const ShapePart& part, const RasterFrame& frame) {
    fill_ = part.Kind == ShapeKind::Fill;
    const double scale = frame.PixelsPerNm();
    radius_ = static_cast<double>(part.Width) * scale / 2;
    width_ = frame.Width;
    height_ = frame.Height;
    capsules_.clear();
    edges_.clear();
    active_.clear();
    next_ = 0;
    firstRow_ = 0;
    lastRow_ = -1;
    if (!fill_ && part.Width <= 0) {
        return;
    }
    for (const Path& path : part.Paths) {
        AddPieces(path, frame);
    }
    // The sweep stops admitting at the first piece that begins too late, so both lists must be in
    // order of their start.
    std::sort(capsules_.begin(), capsules_.end(),
              [](const Capsule& a, const Capsule& b) { return a.First < b.First; });
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& a, const Edge& b) { return a.Y0 < b.Y0; });
    FindRows();
}

void ShapeScanner::AddPieces(const Path& path, const RasterFrame& frame) {
    AddPathPoints(path, frame);
    if (!fill_ && points_.size() == 1) {
        AddCapsule(points_[0].first, points_[0].second, points_[0].first, points_[0].second);
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto [x0, y0] = points_[i - 1];
        const auto [x1, y1] = points_[i];
        if (fill_) {
            AddEdge(x0, y0, x1, y1);
        } else {
            AddCapsule(x0, y0, x1, y1);
        }
    }
}

// Without pieces the starting extremes survive, and RowOf clamps them to 2e9 and -1, so the first
// row exceeds the last.
void ShapeScanner::FindRows() {
    double top = 1e300, bottom = -1e300;
    for (const Capsule& c : capsules_) {
        top = std::min(top, std::min(c.Ay, c.By) - c.Radius);
        bottom = std::max(bottom, std::max(c.Ay, c.By) + c.Radius);
    }
    for (const Edge& e : edges_) {
        top = std::min(top, e.Y0);
        bottom = std::max(bottom, e.Y1);
    }
    firstRow_ = std::max(0, RowOf(top, false));
    lastRow_ = std::min(height_ - 1, RowOf(bottom, true));
}

void ShapeScanner::AddPathPoints(const Path& path, const RasterFrame& frame) {
    const double scale = frame.PixelsPerNm();
    const auto u = [&](double x) { return (x - frame.Left) * scale; };
    const auto v = [&](double y) { return (frame.Top - y) * scale; };
    points_.clear();
    points_.emplace_back(u(static_cast<double>(path.Start.X)),
                         v(static_cast<double>(path.Start.Y)));
    Point at = path.Start;
    for (const PathSegment& segment : path.Segments) {
        if (segment.Arc) {
            const ArcSweep arc = SweepOf(at, segment);
            const double radius = std::max(arc.StartRadius, arc.EndRadius) * scale;
            // A chord over an angle a strays r (1 - cos(a / 2)) from its arc; solving that for the
            // tolerance gives the step. A radius of 10 pixels gives about 0.2 radians, so 32
            // pieces for a full circle. At tiny radii the argument of acos could fall below -1, so
            // a quarter turn is used instead.
            const double step = radius > kArcTolerance ? 2 * std::acos(1 - kArcTolerance / radius)
                                                       : std::numbers::pi / 2;
            const int pieces =
                static_cast<int>(std::clamp(std::ceil(std::fabs(arc.Sweep) / step), 1.0,
                                            static_cast<double>(kMostPiecesPerArc)));
            // The end point is left to the code below, which uses segment.To itself, so
            // neighbouring pieces meet exactly. The radius moves linearly from start to end, which
            // keeps the curve joined when the two differ.
            for (int k = 1; k < pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                const double r = arc.StartRadius + (arc.EndRadius - arc.StartRadius) * t;
                const double angle = arc.StartAngle + arc.Sweep * t;
                points_.emplace_back(u(arc.CentreX + r * std::cos(angle)),
                                     v(arc.CentreY + r * std::sin(angle)));
            }
        }
        points_.emplace_back(u(static_cast<double>(segment.To.X)),
                             v(static_cast<double>(segment.To.Y)));
        at = segment.To;
    }
}

void ShapeScanner::AddCapsule(double ax, double ay, double bx, double by) {
    Capsule capsule{ax, ay, bx, by, radius_, 0, 0, 0, 0, 0, 0, 0};
    capsule.First = RowOf(std::min(ay, by) - radius_, false);
    capsule.Last = RowOf(std::max(ay, by) + radius_, true);
    // A piece that lies between two row centres is dropped: a level one at height 3.0 with radius
    // 0.2 gives First 3 and Last 2.
    if (capsule.First > capsule.Last) {
        return;
    }
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    // The order of these tests keeps zero out of the divisions below: dy is nonzero past the
    // second, and dx is tested before it divides.
    if (length == 0) {
        capsule.Body = kDot;
    } else if (dy == 0) {
        capsule.Body = kHorizontal;
    } else {
        // Across: |dx (v - Ay) - dy (x - Ax)| <= r L; along: 0 <= dx (x - Ax) + dy (v - Ay) <= L^2.
        capsule.AcrossSlope = dx / dy;
        capsule.AcrossHalf = std::fabs(radius_ * length / dy);
        capsule.Body = dx == 0 ? kVertical : kSlanted;
        capsule.AlongSlope = dx == 0 ? 0 : -dy / dx;
        capsule.AlongSpan = dx == 0 ? length * length / dy : length * length / dx;
    }
    capsules_.push_back(capsule);
}

void ShapeScanner::AddEdge(double x0, double y0, double x1, double y1) {
    if (y0 == y1) {
        return;
    }
    const int winding = y1 > y0 ? 1 : -1;
    if (y1 < y0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    edges_.push_back({x0, y0, (x1 - x0) / (y1 - y0), y1, winding});
}

void ShapeScanner::RowSpans(int row, Spans& out) {
    RowPieces(row, out);
    // Capsules overlap at shared ends, and two fill intervals that meet at a pixel centre both
    // include that pixel.
    if (out.size() > 1) {
        NormaliseSpans(out);
    }
}

void ShapeScanner::RowPieces(int row, Spans& out) {
    out.clear();
    if (fill_) {
        EdgeSpans(row, out);
    } else {
        CapsuleSpans(row, out);
    }
}

// Call only when SingleCapsule holds, as capsules_[0] is read unchecked; out needs last - first +
// 1 places.
void ShapeScanner::CapsuleRun(int first, int last, Span* out) const {
    const Capsule& capsule = capsules_[0];
    OnBody(capsule.Body, [&](auto body) { RunOf<body.value>(capsule, first, last, width_, out); });
}

void ShapeScanner::Push(double low, double high, Spans& out) const {
    Span span{};
    if (ToSpan(low, high, width_, span)) {
        out.push_back(span);
    }
}

void ShapeScanner::CapsuleSpans(int row, Spans& out) {
    while (next_ < capsules_.size() && capsules_[next_].First <= row) {
        active_.push_back(next_++);
    }
    const double v = row + 0.5;
    std::size_t kept = 0;
    for (const std::size_t index : active_) {
        const Capsule& capsule = capsules_[index];
        if (capsule.Last < row) {
            continue;
        }
        // Compacts active_ in place; kept never passes the element being read, so no index is
        // overwritten before its turn.
        active_[kept++] = index;
        double low = 0, high = 0;
        if (Interval(capsule, v, low, high)) {
            Push(low, high, out);
        }
    }
    active_.resize(kept);
}

void ShapeScanner::EdgeSpans(int row, Spans& out) {
    const double v = row + 0.5;
    while (next_ < edges_.size() && edges_[next_].Y0 <= v) {
        active_.push_back(next_++);
    }
    crossings_.clear();
    std::size_t kept = 0;
    for (const std::size_t index : active_) {
        const Edge& edge = edges_[index];
        // With the admission test above, an edge counts for Y0 <= v < Y1, so a vertex on a row's
        // centre is not counted twice: of edges from 0 to 2.5 and 2.5 to 5, row 2 sees the second
        // alone.
        if (edge.Y1 <= v) {
            continue;
        }
        active_[kept++] = index;
        crossings_.emplace_back(edge.X0 + (v - edge.Y0) * edge.Slope, edge.Winding);
    }
    active_.resize(kept);
    std::sort(crossings_.begin(), crossings_.end());
    // Nonzero winding: inside from where the sum leaves zero to where it returns.
    int winding = 0;
    double start = 0;
    // Directions +1, +1, -1, -1 give sums 1, 2, 1, 0 and a single interval; +1, -1, +1, -1 give
    // two.
    for (const auto& [x, direction] : crossings_) {
        const int before = winding;
        winding += direction;
        if (before == 0 && winding != 0) {
            start = x;
        } else if (before != 0 && winding == 0) {
            Push(start, x, out);
        }
    }
}

}  // namespace gerber
