#pragma once

#include <optional>

namespace ui {

// Which crop edge a drag in the view moves.
enum class DragEdge { None, Left, Right, Top, Bottom };

// The arithmetic of the crop view: where a picture of a given size sits in the fixed square
// view, how far its scroll bars reach, which edge a press picks and which picture column or row
// a pointer position means. Kept free of Qt so it can be reasoned about on its own.
class CropGeometry final {
public:
    static constexpr int kViewSize = 400;

    CropGeometry(int pictureWidth, int pictureHeight);

    int ViewWidth() const { return viewWidth_; }
    int ViewHeight() const { return viewHeight_; }
    int ViewLeft() const { return viewLeft_; }
    int ViewTop() const { return viewTop_; }

    // A picture at least as large as the view scrolls in that direction; one exactly as large
    // gets a usable bar whose only position is 0.
    bool ScrollXEnabled() const { return pictureWidth_ >= kViewSize; }
    bool ScrollYEnabled() const { return pictureHeight_ >= kViewSize; }
    int ScrollXMaximum() const { return ScrollXEnabled() ? pictureWidth_ - kViewSize : 0; }
    int ScrollYMaximum() const { return ScrollYEnabled() ? pictureHeight_ - kViewSize : 0; }

    // The two diagonals of the square view cut it into four triangles, one per edge. Points on
    // the main diagonal go to top or right, points on the other one to left or top.
    static DragEdge PickEdge(int x, int y);

    // The picture column (left, right) or row (top, bottom) under the pointer at (x, y), before
    // the field limits it to its maximum; positions left of or above the picture give the first
    // visible column or row.
    int EdgeValue(DragEdge edge, int x, int y, int scrollX, int scrollY) const;

    // Where the marker line of an edge value lies in the view, or nothing when the column or row
    // is scrolled out to the left or top.
    std::optional<int> LineX(int column, int scrollX) const;
    std::optional<int> LineY(int row, int scrollY) const;

    // Size of the inclusive range first..last; zero or negative when the edges cross.
    static int Extent(int first, int last) { return last - first + 1; }
    // Length in cm of a pixel count at a resolution in pixels per metre.
    static double ExtentCm(int pixels, float pixelsPerMetre);

private:
    int pictureWidth_;
    int pictureHeight_;
    int viewWidth_;
    int viewHeight_;
    int viewLeft_;
    int viewTop_;
};

}  // namespace ui
