#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

// Which crop edge a drag in the view moves.
enum class DragEdge { None, Left, Right, Top, Bottom };

// A zoom factor as a fraction, view pixels per picture pixel, so that the view and the mouse
// agree exactly on which picture pixel lies under which view pixel.
struct ZoomScale final {
    std::int64_t Num = 1;
    std::int64_t Den = 1;

    static constexpr std::int64_t kMinDen = 64;  // 1/64
    static constexpr std::int64_t kMaxNum = 16;  // 16:1

    // The fraction in lowest terms, held within 1/64 .. 16.
    static ZoomScale Make(std::int64_t num, std::int64_t den);
    // The largest scale at which a picture fits the view whole, within the limits.
    static ZoomScale Fit(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);
    // The next power of two above or below this scale, within the limits.
    ZoomScale StepIn() const;
    ZoomScale StepOut() const;

    double Value() const { return static_cast<double>(Num) / static_cast<double>(Den); }
    bool operator==(const ZoomScale&) const = default;
};

// The arithmetic of the crop view along one axis: how large the zoomed picture is, where it
// sits in the view when it is smaller, how far the scroll bar reaches, which picture column a
// view pixel shows and where a column's marker line lies. At scale 1 in a 400-pixel view it is
// the view of the unzoomed dialog: a smaller picture centred, a larger one scrolled.
class CropAxis final {
public:
    CropAxis(int pictureSize, int viewSize, ZoomScale scale);

    // Size of the zoomed picture in view pixels, at least 1.
    int ContentSize() const { return content_; }
    // The part of the view the picture covers, and where that part begins.
    int Shown() const { return shown_; }
    int Offset() const { return offset_; }
    // A picture at least as large as the view scrolls; one exactly as large gets a usable bar
    // whose only position is 0.
    bool ScrollEnabled() const { return content_ >= view_; }
    int ScrollMaximum() const { return ScrollEnabled() ? content_ - view_ : 0; }

    // The picture index under view pixel v (not limited to the picture).
    int IndexAt(int v, int scroll) const;
    // The first and last view pixel that show picture index i; at zoomed-out scales several
    // indices share one pixel.
    int FirstPixel(int index, int scroll) const;
    int LastPixel(int index, int scroll) const;
    // Where the marker line of an edge lies: first edges on their index's first pixel, last
    // edges on its last one; nothing when that lies left of or above the shown part.
    std::optional<int> Line(int index, int scroll, bool lastEdge) const;
    // The scroll position that puts picture coordinate p (in picture pixels, fractional) under
    // view pixel v, within the bar's range.
    int ScrollFor(double p, int v) const;
    // The picture coordinate under view pixel v, fractional, for zooming around a point.
    double CoordinateAt(double v, int scroll) const;

    // One span of picture indices per device pixel of the shown part, first and one past the
    // last, at a device pixel ratio of quarters / 4. Together the spans cover every index in
    // sight once, so a zoomed-out view averages all of them and drops none.
    struct Span {
        int First;
        int End;
    };
    std::vector<Span> DeviceSpans(int scroll, int quarters, int deviceCount) const;

private:
    std::int64_t LastZoomed(int index) const;

    int picture_;
    int view_;
    ZoomScale scale_;
    int content_;
    int shown_;
    int offset_;
};

// Both axes of the crop view, and the press rules of the four edges.
class CropGeometry final {
public:
    // The view's designed size; the dialog's view grows with the window.
    static constexpr int kViewSize = 400;

    CropGeometry(int pictureWidth, int pictureHeight, int viewWidth = kViewSize,
                 int viewHeight = kViewSize, ZoomScale scale = {});

    const CropAxis& X() const { return x_; }
    const CropAxis& Y() const { return y_; }
    ZoomScale Scale() const { return scale_; }
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }

    int ViewWidth() const { return x_.Shown(); }
    int ViewHeight() const { return y_.Shown(); }
    int ViewLeft() const { return x_.Offset(); }
    int ViewTop() const { return y_.Offset(); }

    // Size of the inclusive range first..last; zero or negative when the edges cross.
    static int Extent(int first, int last) { return last - first + 1; }
    // Length in cm of a pixel count at a resolution in pixels per metre.
    static double ExtentCm(int pixels, float pixelsPerMetre);

private:
    int pictureWidth_;
    int pictureHeight_;
    ZoomScale scale_;
    CropAxis x_;
    CropAxis y_;
};

}  // namespace ui
