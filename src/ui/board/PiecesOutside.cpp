/*
 * Tests each piece's footprint against the board's edges and turns the result into a status text
 * or a question before printing. One geometric test serves both ways: the status text collects
 * names with board numbers, while the print question needs only the count. Nothing is stored, so
 * each call judges the pieces as they are then.
 */
#include "ui/board/PiecesOutside.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/common/DialogService.h"
#include "ui/common/LayoutText.h"

namespace ui {

namespace {

// In centimetres, like the positions and footprint sizes compared with them.
constexpr double kBoardWidthCm = 16.0;
constexpr double kBoardHeightCm = 10.0;
// Float positions and sizes carry rounding; a piece that ends a hair past the edge still fits.
constexpr double kToleranceCm = 1e-4;

struct Named {
    QString name;
    int board;
};

// Lists the upper board's pieces first as board 1, then the lower's as board 2, each in array
// order.
std::vector<Named> Outside(const model::TPlatine& upper, const model::TPlatine& lower) {
    std::vector<Named> found;
    int number = 1;
    for (const model::TPlatine* board : {&upper, &lower}) {
        for (const model::TPart& part : *board) {
            if (PiecesOutside::LiesOutside(part)) {
                found.push_back({FromLayoutText(part.Name), number});
            }
        }
        ++number;
    }
    return found;
}

}  // namespace

bool PiecesOutside::LiesOutside(const model::PartHead& part) {
    const double left = part.PosX;
    const double top = part.PosY;
    const double width = model::FootprintWidthCm(part);
    const double height = model::FootprintHeightCm(part);
    // Comparisons with NaN are false and infinities would count as outside, so undefined values
    // are settled before the edges are compared.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
        !std::isfinite(height)) {
        return false;
    }
    // A negative scale mirrors the piece onto the other side of its position.
    const double right = left + width;
    const double bottom = top + height;
    // With a negative size, right is the smaller edge, so min and max sort the two. PosX 3 and
    // width -4 span -1 to 3, which is outside; PosX 15 and width -4 span 11 to 15, which fits. An
    // end at 16.00005 is still within the tolerance, one at 16.001 is not.
    return std::min(left, right) < -kToleranceCm || std::min(top, bottom) < -kToleranceCm ||
           std::max(left, right) > kBoardWidthCm + kToleranceCm ||
           std::max(top, bottom) > kBoardHeightCm + kToleranceCm;
}

int PiecesOutside::Count(const model::TPlatine& board) {
    int count = 0;
    for (const model::TPart& part : board) {
        count += LiesOutside(part) ? 1 : 0;
    }
    return count;
}

QString PiecesOutside::StatusText(const model::TPlatine& upper, const model::TPlatine& lower) {
    const std::vector<Named> found = Outside(upper, lower);
    if (found.empty()) {
        return {};
    }
    if (found.size() == 1) {
        return tr("„%1“ ragt über Platine %2 hinaus.").arg(found[0].name).arg(found[0].board);
    }
    QStringList names;
    for (const Named& piece : found) {
        names << tr("„%1“ (Platine %2)").arg(piece.name).arg(piece.board);
    }
    return tr("%1 Teile ragen über die Platine hinaus: %2")
        .arg(found.size())
        .arg(names.join(QStringLiteral(", ")));
}

bool PiecesOutside::ConfirmPrint(DialogService& dialogs, QWidget& window,
                                 const model::TPlatine& upper, const model::TPlatine& lower) {
    // Both boards share one question, and without a piece outside no dialog appears.
    const int count = Count(upper) + Count(lower);
    if (count == 0) {
        return true;
    }
    return dialogs.Question(
        &window, tr("Drucken"),
        tr("%1 Teile ragen über die Platine hinaus. Trotzdem drucken?").arg(count));
}

}  // namespace ui
