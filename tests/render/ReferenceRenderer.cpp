/*
 * Draws a board with its outline and pieces onto a bitmap, either in full or as named boxes. The
 * frame goes first because it also fills the background that the pieces are then combined with. In
 * full mode each piece passes from its rectangle through a work image, an optional quarter turn
 * and mirroring to the stretch, which merges it into the target. In fast mode one canvas is shared
 * by the pieces and only outlines and names appear, so inversion and mirroring do not show.
 */
#include "ReferenceRenderer.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "model/Ansi.h"
#include "raster/Canvas.h"

using namespace model;

namespace {

using raster::Bitmap;
using raster::PixelFormat;

// Rounds towards zero, so -2.7 gives -2; a floor would move pieces at negative positions by a
// pixel.
std::int64_t Trunc(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

struct Rectangle {
    std::int64_t x, y, w, h;
};

// The piece's rectangle before the quarter turn exchanges w and h.
Rectangle PieceRectangle(const TPart& part, float sx, float sy) {
    // Positions are in centimetres and sx, sy in pixels per metre, hence the 100: at sx = 10000,
    // PosX = 2.5 lands on pixel 250. Position and size are truncated separately, so the far edge
    // is x + w and may differ from the truncated exact edge.
    return Rectangle{
        Trunc(part.PosX * static_cast<double>(sx) / 100.0),
        Trunc(part.PosY * static_cast<double>(sy) / 100.0),
        Trunc(static_cast<double>(part.PixelWidth) / part.ResolutionX * part.ScaleX * sx),
        Trunc(static_cast<double>(part.PixelHeight) / part.ResolutionY * part.ScaleY * sy)};
}

void Frame(Bitmap& target, bool black) {
    raster::Canvas canvas(target);
    canvas.pen.color = raster::kBlack;
    canvas.pen.width = 3;
    // The ground must be neutral for the later merge: white for AND, black for OR.
    canvas.brush.color = black ? raster::kBlack : raster::kWhite;
    canvas.Rectangle(0, 0, target.Width(), target.Height());
}

// Steps 1 to 4: a white work image gets the artwork copied in, by XOR when inverting, and is
// then taken to 8 bits per pixel.
Bitmap InvertedWorkImage(const Bitmap& art, bool invert) {
    Bitmap work(art.Width(), art.Height(), PixelFormat::Mono1);
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            const raster::Color source = art.Pixel(x, y);
            // On the white work image XOR gives the complement: white artwork turns black and
            // black stays white.
            work.SetPixel(x, y, invert ? work.Pixel(x, y) ^ source : source);
        }
    }
    work.SetFormat(PixelFormat::Indexed8);
    return work;
}

// Step 5: the turn image holds the artwork unchanged at 8 bits; the work image is resized to
// H x W and every pixel (x, y) is taken from column y, row H - 1 - x of the turn image.
void TurnClockwise(Bitmap& work, const Bitmap& art, bool invert) {
    const int width = art.Width();
    const int height = art.Height();
    Bitmap turn(width, height, PixelFormat::Mono1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            turn.SetPixel(x, y, art.Pixel(x, y));
        }
    }
    turn.SetFormat(PixelFormat::Indexed8);
    work.SetSize(height, width);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < height; ++x) {
            const std::uint8_t value = turn.ScanLine(height - 1 - x)[y];
            // The turn overwrites the work image from the uninverted artwork, so the inversion has
            // to be applied again here. Stretch reads these bytes as grey levels, and the
            // complement swaps 0 and 255.
            work.ScanLine(y)[x] = invert ? static_cast<std::uint8_t>(~value) : value;
        }
    }
}

// Index i of an axis with extent D over S source pixels takes sources floor(i*S/D) up to
// floor((i+1)*S/D) - 1, at least one.
void SourceRange(std::int64_t i, std::int64_t source, std::int64_t extent, std::int64_t& begin,
                 std::int64_t& end) {
    // Needs 0 <= i < extent. Shrinking 3 sources to 2 targets gives [0, 1) and [1, 3); growing 2
    // to 3 gives [0, 1), [0, 1) and [1, 2), the first of them only through the minimum of one.
    begin = i * source / extent;
    end = (i + 1) * source / extent;
    if (end <= begin) {
        end = begin + 1;
    }
}

// Step 9: every target pixel of the rectangle (x, y, w, h), a negative extent covering the
// pixels before its origin with the first source pixel next to it.
void Stretch(Bitmap& target, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
             const Bitmap& work, bool orMode) {
    const std::int64_t left = w < 0 ? x + w : x;
    const std::int64_t top = h < 0 ? y + h : y;
    const std::int64_t across = std::abs(w);
    const std::int64_t down = std::abs(h);
    for (std::int64_t ty = std::max<std::int64_t>(top, 0);
         ty < std::min<std::int64_t>(top + down, target.Height()); ++ty) {
        // Counts away from the origin, so with y = 140 and h = -40 row 139 is index 0 and row 100
        // is index 39.
        const std::int64_t k = h < 0 ? y - 1 - ty : ty - y;
        std::int64_t rowBegin, rowEnd;
        SourceRange(k, work.Height(), down, rowBegin, rowEnd);
        for (std::int64_t tx = std::max<std::int64_t>(left, 0);
             tx < std::min<std::int64_t>(left + across, target.Width()); ++tx) {
            const std::int64_t i = w < 0 ? x - 1 - tx : tx - x;
            std::int64_t columnBegin, columnEnd;
            SourceRange(i, work.Width(), across, columnBegin, columnEnd);
            // One black source pixel makes the whole run black, in OR mode too.
            std::uint8_t value = 0xFF;
            for (std::int64_t r = rowBegin; r < rowEnd; ++r) {
                for (std::int64_t c = columnBegin; c < columnEnd; ++c) {
                    value &= work.ScanLine(static_cast<int>(r))[c];
                }
            }
            const raster::Color source = raster::MakeColor(value, value, value);
            const raster::Color old = target.Pixel(static_cast<int>(tx), static_cast<int>(ty));
            // AND keeps black already on the board, OR keeps white, so overlapping pieces merge
            // instead of covering each other.
            target.SetPixel(static_cast<int>(tx), static_cast<int>(ty),
                            orMode ? old | source : old & source);
        }
    }
}

void DrawFullPiece(Bitmap& target, const TPart& part, float sx, float sy, bool black) {
    // Without a resolution the size would be a division by zero, with no usable integer result.
    if (part.ResolutionX == 0 || part.ResolutionY == 0) {
        return;
    }
    Rectangle r = PieceRectangle(part, sx, sy);
    Bitmap work = InvertedWorkImage(*part.Bitmap, part.Invert);
    if (part.Rotate90) {
        TurnClockwise(work, *part.Bitmap, part.Invert);
        std::swap(r.w, r.h);
    }
    // Mirroring follows the turn, so it acts on the turned piece. Moving the origin to the far
    // edge keeps the covered area: x = 100, w = 40 becomes x = 140, w = -40, still pixels 100 to
    // 139.
    if (part.MirrorH) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (part.MirrorV) {
        r.y += r.h;
        r.h = -r.h;
    }
    if (r.w != 0 && r.h != 0) {
        Stretch(target, r.x, r.y, r.w, r.h, work, black);
    }
}

void DrawFastPiece(raster::Canvas& canvas, const TPart& part, float sx, float sy, bool black) {
    if (part.ResolutionX == 0 || part.ResolutionY == 0) {
        return;
    }
    const raster::Color ink = black ? raster::kWhite : raster::kBlack;
    canvas.brush.color = black ? raster::kBlack : raster::kWhite;
    canvas.pen.color = ink;
    canvas.pen.width = 1;
    canvas.font.name = "Verdana";
    canvas.font.size = 8;
    canvas.font.color = ink;
    canvas.font.pixelsPerInch = 96;
    Rectangle r = PieceRectangle(part, sx, sy);
    if (part.Rotate90) {
        std::swap(r.w, r.h);
    }
    const int x = static_cast<int>(r.x);
    const int y = static_cast<int>(r.y);
    const int w = static_cast<int>(r.w);
    const int h = static_cast<int>(r.h);
    canvas.Rectangle(x, y, x + w, y + h);
    const std::string name = AnsiToUtf8(part.Name);
    const int textX = x + (w - 4 - canvas.TextWidth(name)) / 2;
    const int textY = y + (h - 4 - canvas.TextHeight(name)) / 2;
    // The text area is inset by 2 pixels on each side, so a box of 4 pixels or less leaves no room
    // for it.
    if (w > 4 && h > 4) {
        canvas.TextRect(raster::Rect{x + 2, y + 2, x + w - 2, y + h - 2}, textX, textY, name);
    }
}

}  // namespace

void ReferenceDrawPlatine(Bitmap& target, const TPlatine& board, bool fast, bool black) {
    // The target stands for a board of 0.16 m x 0.1 m whatever its pixel size; 1600 pixels across
    // give 10000 per metre. Each axis has its own factor, so unequal resolutions work.
    const float sx = static_cast<float>(target.Width() / 0.16);
    const float sy = static_cast<float>(target.Height() / 0.1);
    Frame(target, black);
    if (fast) {
        raster::Canvas canvas(target);
        for (const TPart& part : board) {
            DrawFastPiece(canvas, part, sx, sy, black);
        }
        return;
    }
    for (const TPart& part : board) {
        DrawFullPiece(target, part, sx, sy, black);
    }
}
