#pragma once

#include <vector>

#include "gerber/RasterFrame.h"
#include "gerber/RowSpans.h"
#include "gerber/Shape.h"

namespace gerber {

// The pixels of one shape part, row by row, by the raster rule: a pixel is in when its centre
// lies in the part. Strokes are the exact sweep of the round pen (a capsule per straight piece),
// arcs are first cut into straight pieces that stay within 0.05 pixel of them. Rows must be asked
// for in increasing order.
class ShapeScanner final {
public:
    // Prepares for a part; the scanner's memory is kept from part to part.
    void Reset(const ShapePart& part, const RasterFrame& frame);

    // The first and last row (inclusive) the part may touch, clipped to the frame; First > Last
    // when it touches none.
    int FirstRow() const { return firstRow_; }
    int LastRow() const { return lastRow_; }

    // The part's pixels in the row, sorted and disjoint, within the frame.
    void RowSpans(int row, Spans& out);
    // The same pixels as pieces that may overlap: painting every piece paints the part, which is
    // all a part that takes nothing away needs, without sorting them.
    void RowPieces(int row, Spans& out);

    // A stroke of one straight piece (a pad, a track's segment) has one span per row at most;
    // most objects of a board are such, and take this shorter way.
    bool SingleCapsule() const { return !fill_ && capsules_.size() == 1; }
    // Its spans in rows first..last, one per row into out (an empty one where the row has
    // none).
    void CapsuleRun(int first, int last, Span* out) const;

private:
    // A segment swept by the pen, with what each row needs worked out once: the band across the
    // segment and the band along it are both linear in the row's height.
    struct Capsule {
        double Ax, Ay, Bx, By, Radius;
        int First, Last;
        int Body;  // one of the kinds below
        double AcrossSlope, AcrossHalf, AlongSlope, AlongSpan;
    };
    static constexpr int kDot = 0, kHorizontal = 1, kVertical = 2, kSlanted = 3;
    struct Edge {
        double X0, Y0, Slope, Y1;
        int Winding;
    };

    void AddPieces(const Path& path, const RasterFrame& frame);
    void FindRows();
    void AddPathPoints(const Path& path, const RasterFrame& frame);
    void AddCapsule(double ax, double ay, double bx, double by);
    void AddEdge(double x0, double y0, double x1, double y1);
    void CapsuleSpans(int row, Spans& out);
    void EdgeSpans(int row, Spans& out);
    static bool Interval(const Capsule& capsule, double v, double& low, double& high);
    template <int Body>
    static bool IntervalOf(const Capsule& capsule, double v, double& low, double& high);
    template <int Body>
    static void RunOf(const Capsule& capsule, int first, int last, int width, Span* out);
    template <typename Visit>
    static decltype(auto) OnBody(int body, Visit visit);
    void Push(double low, double high, Spans& out) const;

    bool fill_ = false;
    double radius_ = 0;
    int width_ = 0;
    int height_ = 0;
    int firstRow_ = 0;
    int lastRow_ = -1;
    std::vector<std::pair<double, double>> points_;
    std::vector<Capsule> capsules_;
    std::vector<Edge> edges_;
    std::vector<std::size_t> active_;
    std::size_t next_ = 0;
    std::vector<std::pair<double, int>> crossings_;
};

}  // namespace gerber
