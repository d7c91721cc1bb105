#include "render/FullModePainter.h"

#include <memory>

#include "raster/Rotate.h"

namespace render {

FullModePainter::FullModePainter(raster::Bitmap& board, bool black) : board_(board), black_(black) {
    stretched_.Resize(board.Width());
}

void FullModePainter::Paint(const model::TPart& part, const PiecePlacement& placement) {
    if (!placement.drawable || !part.Bitmap || part.Bitmap->Empty()) {
        return;
    }
    const raster::Bitmap* art = part.Bitmap.get();
    raster::Bitmap mono;
    if (art->Format() != raster::PixelFormat::Mono1) {
        mono = art->ConvertedTo(raster::PixelFormat::Mono1);
        art = &mono;
    }

    // A mirrored axis keeps its rectangle: the origin moves to the far side and the extent
    // turns negative.
    std::int64_t x = placement.x;
    std::int64_t y = placement.y;
    std::int64_t w = placement.w;
    std::int64_t h = placement.h;
    if (part.MirrorH) {
        x += w;
        w = -w;
    }
    if (part.MirrorV) {
        y += h;
        h = -h;
    }
    const int workWidth = part.Rotate90 ? art->Height() : art->Width();
    const int workHeight = part.Rotate90 ? art->Width() : art->Height();
    const TwoWayStretchAxis across(x, w, workWidth, board_.Width());
    const TwoWayStretchAxis down(y, h, workHeight, board_.Height());
    // Checked before turning so that a piece off the board costs nothing.
    if (across.Empty() || down.Empty()) {
        return;
    }
    if (part.Rotate90) {
        Stretch(raster::RotateClockwise(*art), part.Invert, across, down);
    } else {
        Stretch(*art, part.Invert, across, down);
    }
}

void FullModePainter::Stretch(const raster::Bitmap& work, bool invert,
                              const TwoWayStretchAxis& across, const TwoWayStretchAxis& down) {
    std::int64_t columnBegin = 0;
    std::int64_t columnEnd = 0;
    across.VisibleSource(columnBegin, columnEnd);
    const ColumnShiftMap shifts(across);
    std::unique_ptr<RunMap> runs;
    if (shifts.Usable()) {
        spread_.Resize(static_cast<std::int64_t>(shifts.Factor()) * (work.Width() + 64));
    } else {
        runs = std::make_unique<RunMap>(across, columnBegin, columnEnd);
    }
    // Moving words at one column per source pixel, a row that no other board row repeats goes
    // straight into the board; a row that repeats is built once and then combined as it is.
    const bool direct =
        shifts.Usable() && shifts.Factor() == 1 && down.Extent() <= down.SourceLength();
    const Source source{work, invert, columnBegin, columnEnd};
    // A word more than the row needs: a read at shift 0 touches the word after its last.
    source_.Resize(work.Width() + 64);
    const std::int64_t firstWord = across.First() / 64;
    const std::int64_t endWord = (across.End() + 63) / 64;
    std::int64_t builtBegin = -1;
    std::int64_t builtEnd = -1;
    TwoWayStretchAxis::Walk rows(down);
    for (std::int64_t ty = down.First(); ty < down.End(); ++ty, rows.Next()) {
        const std::int64_t rowBegin = rows.Begin();
        const std::int64_t rowEnd = rows.End();
        // Where the height grows, neighbouring board rows repeat one source row: build it once.
        if (rowBegin != builtBegin || rowEnd != builtEnd) {
            LoadRows(source, rowBegin, rowEnd);
            if (runs) {
                BuildRowByRuns(source, *runs);
            } else {
                BuildRowByWords(source, shifts, direct);
            }
            builtBegin = rowBegin;
            builtEnd = rowEnd;
        }
        std::uint8_t* scan = board_.ScanLine(static_cast<int>(ty));
        if (runs) {
            stretched_.CombineInto(scan, board_.Stride(), across.First(), across.End(), black_);
        } else if (direct) {
            shifts.Plan().Combine(source_, scan, board_.Stride(), black_);
        } else {
            CombineBuiltWords(stretched_, firstWord, endWord, scan, board_.Stride(), black_);
        }
    }
}

void FullModePainter::LoadRows(const Source& source, std::int64_t rowBegin, std::int64_t rowEnd) {
    const raster::Bitmap& work = source.work;
    source_.Load(work.ScanLine(static_cast<int>(rowBegin)), work.Stride(), source.invert,
                 source.columnBegin, source.columnEnd);
    for (std::int64_t row = rowBegin + 1; row < rowEnd; ++row) {
        source_.AndLoad(work.ScanLine(static_cast<int>(row)), work.Stride(), source.invert,
                        source.columnBegin, source.columnEnd);
    }
}

void FullModePainter::BuildRowByRuns(const Source& source, const RunMap& columns) {
    // Only the black runs need drawing into the stretched row; artwork is mostly long runs.
    stretched_.FillWhite();
    const std::int64_t end = source.columnEnd;
    for (std::int64_t j = source_.FindBlack(source.columnBegin, end); j < end;) {
        const std::int64_t runEnd = source_.FindWhite(j, end);
        std::int64_t begin = 0;
        std::int64_t stop = 0;
        columns.TargetOf(j, runEnd, begin, stop);
        stretched_.ClearRange(begin, stop);
        j = source_.FindBlack(runEnd, end);
    }
}

void FullModePainter::BuildRowByWords(const Source& source, const ColumnShiftMap& columns,
                                      bool direct) {
    const BitRow* base = &source_;
    if (columns.Factor() > 1) {
        spread_.Spread(source_, columns.SpreadTable(), columns.Factor(), source.columnBegin,
                       source.columnEnd);
        base = &spread_;
    }
    if (!direct) {
        columns.Plan().Build(*base, stretched_, black_);
    }
}

}  // namespace render
