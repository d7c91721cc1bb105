/*
 * Draws one piece in bands of board rows, resuming where the last call stopped. For a board row it
 * gathers the source rows that the row takes into source_, widens them to board columns by word
 * shifts or by black runs, and combines the result into the board. The last built row and the walk
 * over the source rows survive between calls, so a band may end amid repeated rows.
 */
#include "render/PieceStretch.h"

#include "render/WordPlan.h"

namespace render {

PieceStretch::PieceStretch(const raster::Bitmap& work, bool invert, const TwoWayStretchAxis& across,
                           const TwoWayStretchAxis& down, bool black)
    : work_(work),
      invert_(invert),
      black_(black),
      across_(across),
      down_(down),
      shifts_(across_),
      next_(down_.First()),
      rows_(down_) {
    across_.VisibleSource(columnBegin_, columnEnd_);
    if (shifts_.Usable()) {
        spread_.Resize(static_cast<std::int64_t>(shifts_.Factor()) * (work.Width() + 64));
        // With no more board rows than source rows, their source ranges do not overlap, so no row
        // repeats and stretched_ can be skipped: 4 rows from 10 take 0-1, 2-4, 5-6 and 7-9.
        direct_ = shifts_.Factor() == 1 && down_.Extent() <= down_.SourceLength();
    } else {
        // The map keeps a reference to the axis, so it is given the member across_, not the
        // constructor's parameter.
        runs_ = std::make_unique<RunMap>(across_, columnBegin_, columnEnd_);
    }
    stretched_.Resize(across_.End());
    // A word more than the row needs: a read at shift 0 touches the word after its last.
    source_.Resize(work.Width() + 64);
}

void PieceStretch::DrawRows(raster::Bitmap& board, std::int64_t end) {
    const std::int64_t stop = std::min(end, down_.End());
    const std::int64_t firstWord = across_.First() / 64;
    // Rounded up to take in a partly covered last word: an End() of 130 gives 3, so words up to 2
    // are combined.
    const std::int64_t endWord = (across_.End() + 63) / 64;
    // Walked in locals, which stay in registers, and stored back at the end.
    TwoWayStretchAxis::Walk rows = rows_;
    std::int64_t row = next_;
    while (row < stop) {
        const std::int64_t rowBegin = rows.Begin();
        const std::int64_t rowEnd = rows.End();
        // Where the height grows, neighbouring board rows repeat one source row: build it once
        // and combine it into all of them together.
        if (rowBegin != builtBegin_ || rowEnd != builtEnd_) {
            LoadRows(rowBegin, rowEnd);
            if (runs_) {
                BuildRowByRuns();
            } else {
                BuildRowByWords();
            }
            builtBegin_ = rowBegin;
            builtEnd_ = rowEnd;
        }
        int repeats = 1;
        // Leaves the walk on row + repeats, in step with row. Two source rows on six board rows
        // give 0, 0, 0, 1, 1, 1: with end 2 the first call combines two rows, and the next starts
        // at row 2 with that row still built.
        for (rows.Next(); row + repeats < stop && rows.Begin() == rowBegin && rows.End() == rowEnd;
             rows.Next()) {
            ++repeats;
        }
        std::uint8_t* scan = board.ScanLine(static_cast<int>(row));
        if (runs_) {
            for (int r = 0; r < repeats; ++r, scan += board.Stride()) {
                stretched_.CombineInto(scan, board.Stride(), across_.First(), across_.End(),
                                       black_);
            }
        } else if (direct_) {
            for (int r = 0; r < repeats; ++r, scan += board.Stride()) {
                shifts_.Plan().Combine(source_, scan, board.Stride(), black_);
            }
        } else {
            CombineBuiltWords(stretched_, firstWord, endWord, scan, board.Stride(), repeats,
                              black_);
        }
        row += repeats;
    }
    rows_ = rows;
    next_ = row;
}

void PieceStretch::LoadRows(std::int64_t rowBegin, std::int64_t rowEnd) {
    // The first row replaces what source_ held; the others are ANDed in, so a black pixel, a 0
    // bit, in one of them survives.
    source_.Load(work_.ScanLine(static_cast<int>(rowBegin)), work_.Stride(), invert_, columnBegin_,
                 columnEnd_);
    for (std::int64_t row = rowBegin + 1; row < rowEnd; ++row) {
        source_.AndLoad(work_.ScanLine(static_cast<int>(row)), work_.Stride(), invert_,
                        columnBegin_, columnEnd_);
    }
}

void PieceStretch::BuildRowByRuns() {
    // Only the black runs need drawing into the stretched row; artwork is mostly long runs.
    stretched_.FillWhite();
    for (std::int64_t j = source_.FindBlack(columnBegin_, columnEnd_); j < columnEnd_;) {
        const std::int64_t runEnd = source_.FindWhite(j, columnEnd_);
        std::int64_t begin = 0;
        std::int64_t stop = 0;
        runs_->TargetOf(j, runEnd, begin, stop);
        stretched_.ClearRange(begin, stop);
        j = source_.FindBlack(runEnd, columnEnd_);
    }
}

void PieceStretch::BuildRowByWords() {
    const BitRow* base = &source_;
    if (shifts_.Factor() > 1) {
        spread_.Spread(source_, shifts_.SpreadTable(), shifts_.Factor(), columnBegin_, columnEnd_);
        base = &spread_;
    }
    // For direct_ the factor is 1, so source_ stays as loaded and DrawRows combines it into the
    // board itself.
    if (!direct_) {
        shifts_.Plan().Build(*base, stretched_, black_);
    }
}

}  // namespace render
