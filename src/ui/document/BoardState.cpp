#include "ui/document/BoardState.h"

#include <cstring>

namespace ui {

namespace {

bool SamePiece(const model::TPart& a, const model::TPart& b) {
    // The head is one packed unit; comparing its bytes also tells a NaN from another NaN.
    return std::memcmp(&a.Head(), &b.Head(), sizeof(model::PartHead)) == 0 && a.Name == b.Name &&
           a.Bitmap == b.Bitmap;
}

}  // namespace

bool SameBoardState(const BoardState& a, const BoardState& b) {
    return a.Selected == b.Selected && SamePieces(a, b);
}

bool SamePieces(const BoardState& a, const BoardState& b) {
    if (a.Pieces.size() != b.Pieces.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Pieces.size(); ++i) {
        if (!SamePiece(a.Pieces[i], b.Pieces[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace ui
