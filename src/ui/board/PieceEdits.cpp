/*
 * Changes a piece's placement and flags in place, or appends a piece to a board's array and its
 * list together. Centring derives each axis from the footprint, while switching and reading a flag
 * share one lookup that returns a reference to the chosen member.
 */
#include "ui/board/PieceEdits.h"

#include <QListWidget>
#include <cmath>

#include "ui/common/LayoutText.h"

namespace ui::PieceEdits {

namespace {

constexpr double kBoardWidthCm = 16.0;
constexpr double kBoardHeightCm = 10.0;

bool& FlagOf(model::PartHead& piece, PieceFlag flag) {
    switch (flag) {
        case PieceFlag::MirrorH:
            return piece.MirrorH;
        case PieceFlag::MirrorV:
            return piece.MirrorV;
        case PieceFlag::Rotate90:
            return piece.Rotate90;
        case PieceFlag::Invert:
            break;
    }
    return piece.Invert;
}

// Where the footprint must start for its middle to lie at the board's: a negative size (a
// negative scale) runs the footprint back from the position.
float CentredStart(double board, double size) {
    // On a 16 cm side a size of -4 gives start 6 and returns 10, so the piece runs back from 10 to
    // 6.
    const double start = (board - std::abs(size)) / 2.0;
    return static_cast<float>(size < 0 ? start - size : start);
}

}  // namespace

void AppendCopy(model::TPlatine& board, QListWidget& list, const model::TPart& piece) {
    board.push_back(piece);
    list.addItem(FromLayoutText(piece.Name));
    // Selected last, so a handler of the row change finds array and list both grown.
    list.setCurrentRow(list.count() - 1);
}

void Centre(model::PartHead& piece) {
    const double width = model::FootprintWidthCm(piece);
    const double height = model::FootprintHeightCm(piece);
    // One undefined size leaves both coordinates untouched.
    if (!std::isfinite(width) || !std::isfinite(height)) {
        return;
    }
    piece.PosX = CentredStart(kBoardWidthCm, width);
    piece.PosY = CentredStart(kBoardHeightCm, height);
}

void Toggle(model::PartHead& piece, PieceFlag flag) {
    bool& set = FlagOf(piece, flag);
    set = !set;
}

bool IsSet(const model::PartHead& piece, PieceFlag flag) {
    // The lookup needs a writable head, hence the copy.
    model::PartHead copy = piece;
    return FlagOf(copy, flag);
}

}  // namespace ui::PieceEdits
