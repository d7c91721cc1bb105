/*
 * Converts between pieces on a board and pixels in its view. PieceFootprint takes the placement
 * from the renderer's own PiecePlacement, so hit testing and drawing use the same numbers;
 * PieceRect cuts that to the board, and PieceAt searches the cut rectangles. CmAcross and CmDown
 * go the other way, from pixels to centimetres.
 */
#include "ui/board/BoardGeometry.h"

#include <algorithm>

#include "render/PiecePlacement.h"

namespace ui {

namespace {

constexpr double kBoardWidthCm = 16.0;
constexpr double kBoardHeightCm = 10.0;

// Far beyond any view, yet safe to add a view's size to.
int ClampCoordinate(std::int64_t value) {
    // About 16.8 million; limiting the value while it is still 64 bits wide keeps the narrowing to
    // int from overflowing.
    constexpr std::int64_t kLimit = std::int64_t{1} << 24;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

QRect PieceFootprint(const model::PartHead& part, const QRect& place) {
    if (place.isEmpty()) {
        return {};
    }
    const render::PiecePlacement p =
        render::PiecePlacement::Of(part, render::PiecePlacement::ScaleX(place.width()),
                                   render::PiecePlacement::ScaleY(place.height()));
    if (!p.drawable) {
        return {};
    }
    // The outline runs from (x, y) up to, not including, (x + w, y + h); negative factors
    // turn the corners round.
    const int left = ClampCoordinate(std::min(p.x, p.x + p.w));
    const int right = ClampCoordinate(std::max(p.x, p.x + p.w));
    const int top = ClampCoordinate(std::min(p.y, p.y + p.h));
    const int bottom = ClampCoordinate(std::max(p.y, p.y + p.h));
    // QRect's corner constructor includes both corners, hence the - 1. With x = 10 and w = -4,
    // left is 6 and right is 10, so pixels 6 to 9 are covered.
    const QRect onBoard(QPoint(left, top), QPoint(right - 1, bottom - 1));
    return onBoard.translated(place.topLeft());
}

QRect PieceRect(const model::PartHead& part, const QRect& place) {
    return PieceFootprint(part, place) & place;
}

int PieceAt(const model::TPlatine& board, const QRect& place, QPoint point) {
    // Later pieces are drawn over earlier ones, so the search runs from the end.
    for (int i = static_cast<int>(board.size()) - 1; i >= 0; --i) {
        if (PieceRect(board[static_cast<std::size_t>(i)], place).contains(point)) {
            return i;
        }
    }
    return -1;
}

// On a board drawn 400 pixels wide, 50 pixels are 50 * 16 / 400 = 2 cm. A place without width
// gives 0 instead of a division by zero.
double CmAcross(const QRect& place, int pixels) {
    return place.width() > 0 ? pixels * kBoardWidthCm / place.width() : 0.0;
}

double CmDown(const QRect& place, int pixels) {
    return place.height() > 0 ? pixels * kBoardHeightCm / place.height() : 0.0;
}

}  // namespace ui
