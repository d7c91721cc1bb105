#include "render/DrawPlatine.h"

#include "raster/Canvas.h"
#include "render/FastModePainter.h"
#include "render/FullModePainter.h"
#include "render/PiecePlacement.h"

namespace render {

namespace {

// Fills the board white (black in black mode) and traces a black border with a 3-pixel pen
// centred on the outermost pixels, so two of its pixels show.
void DrawFrame(raster::Bitmap& target, bool black) {
    if (target.Empty()) {
        return;
    }
    raster::Canvas canvas(target);
    canvas.pen = raster::Pen{raster::kBlack, 3, raster::PenStyle::Solid};
    canvas.brush.color = black ? raster::kBlack : raster::kWhite;
    canvas.Rectangle(0, 0, target.Width(), target.Height());
}

void DrawFast(raster::Bitmap& target, const model::TPlatine& pieces, bool black) {
    if (target.Empty()) {
        return;
    }
    DrawFrame(target, black);
    const float sx = render::PiecePlacement::ScaleX(target.Width());
    const float sy = render::PiecePlacement::ScaleY(target.Height());
    render::FastModePainter painter(target, black);
    for (const model::TPart& part : pieces) {
        painter.Paint(part, render::PiecePlacement::Of(part, sx, sy));
    }
}

void DrawFull(raster::Bitmap& target, const model::TPlatine& pieces, bool black,
              model::ProgressSink& progress) {
    // The artwork is black and white only, so the board is composed at 1 bit per pixel and
    // converted once at the end when the target has another format.
    const bool mono = target.Format() == raster::PixelFormat::Mono1;
    raster::Bitmap scratch;
    if (!mono) {
        scratch = raster::Bitmap(target.Width(), target.Height(), raster::PixelFormat::Mono1);
    }
    raster::Bitmap& board = mono ? target : scratch;
    DrawFrame(board, black);

    const float sx = render::PiecePlacement::ScaleX(target.Width());
    const float sy = render::PiecePlacement::ScaleY(target.Height());
    // The bar steps once for every piece, as soon as the piece is drawn.
    const auto pieceDone = [&progress] {
        progress.Step();
        progress.ProcessMessages();
    };
    render::FullModePainter painter(board, black);
    for (const model::TPart& part : pieces) {
        if (!painter.Add(part, render::PiecePlacement::Of(part, sx, sy))) {
            pieceDone();
        }
    }
    painter.DrawPending(pieceDone);
    if (!mono) {
        target = scratch.ConvertedTo(target.Format());
    }
}

}  // namespace

void DrawPlatine(raster::Bitmap& target, const model::TPlatine& board, bool fast, bool black,
                 model::ProgressSink& progress) {
    // Message handlers that run between pieces may add, remove or edit pieces of `board`.
    // Drawing a copy keeps this call on the pieces it began with; the copy shares the artwork,
    // which stays alive for as long as the copy holds it.
    const model::TPlatine pieces = board;
    if (fast) {
        DrawFast(target, pieces, black);
    } else {
        DrawFull(target, pieces, black, progress);
    }
}

}  // namespace render
