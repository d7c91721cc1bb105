#include "render/FullModePainter.h"

#include <algorithm>

#include "raster/Rotate.h"

namespace render {

namespace {

// The board rows of one band take about this many bytes: well inside a core's second-level
// cache, next to the artwork rows and the rows being built.
constexpr std::int64_t kBandBytes = 128 * 1024;

}  // namespace

FullModePainter::FullModePainter(raster::Bitmap& board, bool black)
    : board_(board), black_(black) {}

bool FullModePainter::Add(const model::TPart& part, const PiecePlacement& placement) {
    if (!placement.drawable || !part.Bitmap || part.Bitmap->Empty()) {
        return false;
    }
    const raster::Bitmap& art = *part.Bitmap;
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
    const int workWidth = part.Rotate90 ? art.Height() : art.Width();
    const int workHeight = part.Rotate90 ? art.Width() : art.Height();
    const TwoWayStretchAxis across(x, w, workWidth, board_.Width());
    const TwoWayStretchAxis down(y, h, workHeight, board_.Height());
    // Checked before turning so that a piece off the board costs nothing.
    if (across.Empty() || down.Empty()) {
        return false;
    }
    const bool mono = art.Format() == raster::PixelFormat::Mono1;
    if (mono && !part.Rotate90) {
        pending_.push_back(std::make_unique<PieceStretch>(art, part.Invert, across, down, black_));
        return true;
    }
    raster::Bitmap work = mono ? raster::Bitmap() : art.ConvertedTo(raster::PixelFormat::Mono1);
    if (part.Rotate90) {
        work = raster::RotateClockwise(mono ? art : work);
    }
    PieceStretch(work, part.Invert, across, down, black_).DrawRows(board_, down.End());
    return false;
}

void FullModePainter::DrawPending(const std::function<void()>& pieceDone) {
    const auto stride = std::max<std::int64_t>(1, static_cast<std::int64_t>(board_.Stride()));
    const std::int64_t bandRows = std::max<std::int64_t>(1, kBandBytes / stride);
    std::int64_t top = board_.Height();
    for (const auto& piece : pending_) {
        top = std::min(top, piece->NextRow());
    }
    for (std::int64_t band = top; !pending_.empty(); band += bandRows) {
        for (const auto& piece : pending_) {
            piece->DrawRows(board_, band + bandRows);
        }
        const auto drawn = std::erase_if(
            pending_, [](const std::unique_ptr<PieceStretch>& piece) { return piece->Done(); });
        for (std::size_t i = 0; i < drawn; ++i) {
            pieceDone();
        }
    }
}

}  // namespace render
