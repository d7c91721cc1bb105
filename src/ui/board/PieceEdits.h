#pragma once

#include "model/Part.h"

class QListWidget;

namespace ui {

// The flags a piece's menu turns on and off, in the grid's row order.
enum class PieceFlag { MirrorH, MirrorV, Rotate90, Invert };

// Edits of a whole piece that its menus offer. Each works on a board's array and list, which
// stay in step: line i of the list names piece i.
namespace PieceEdits {

// Appends a copy of piece (the artwork shared, head and name as they are) to board and selects
// its new line.
void AppendCopy(model::TPlatine& board, QListWidget& list, const model::TPart& piece);
// Places the piece so that its footprint's middle is the board's middle.
void Centre(model::PartHead& piece);
void Toggle(model::PartHead& piece, PieceFlag flag);
bool IsSet(const model::PartHead& piece, PieceFlag flag);

}  // namespace PieceEdits

}  // namespace ui
