#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/Part.h"

class QWidget;

namespace ui {

class DialogService;

// Pieces that reach past the edge of their 16 x 10 cm board, where the board cuts them off in
// the view and on the paper.
class PiecesOutside final {
    Q_DECLARE_TR_FUNCTIONS(ui::PiecesOutside)
public:
    // True when the piece's footprint lies partly or wholly off its board. A piece without a
    // defined size or place is drawn nowhere and counts as on the board.
    static bool LiesOutside(const model::PartHead& part);
    static int Count(const model::TPlatine& board);
    // The status line's words for both boards: empty when every piece fits, else the piece
    // and its board, or how many reach out, with their names.
    static QString StatusText(const model::TPlatine& upper, const model::TPlatine& lower);
    // Before a print or preview: when pieces reach out, asks once whether to print anyway.
    // True when the caller may go on.
    static bool ConfirmPrint(DialogService& dialogs, QWidget& window, const model::TPlatine& upper,
                             const model::TPlatine& lower);
};

}  // namespace ui
