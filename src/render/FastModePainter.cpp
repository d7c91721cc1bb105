#include "render/FastModePainter.h"

#include <algorithm>
#include <string>

#include "model/Ansi.h"

namespace render {

namespace {

// Coordinates this far outside the target draw nothing visible with a 1-pixel pen, so clamping
// a far-away edge to them changes no pixel and keeps the canvas in int range.
constexpr std::int64_t kMargin = 16;
// A text origin beyond this lies outside every target together with its whole text.
constexpr std::int64_t kTextLimit = std::int64_t{1} << 24;

int ClampTo(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace

FastModePainter::FastModePainter(raster::Bitmap& target, bool black)
    : canvas_(target),
      width_(target.Width()),
      height_(target.Height()),
      ink_(black ? raster::kWhite : raster::kBlack),
      paper_(black ? raster::kBlack : raster::kWhite) {}

int FastModePainter::ClampX(std::int64_t x) const {
    return ClampTo(x, -kMargin, width_ + kMargin);
}

int FastModePainter::ClampY(std::int64_t y) const {
    return ClampTo(y, -kMargin, height_ + kMargin);
}

void FastModePainter::Paint(const model::TPart& part, const PiecePlacement& placement) {
    if (!placement.drawable) {
        return;
    }
    canvas_.brush.color = paper_;
    canvas_.pen = raster::Pen{ink_, 1, raster::PenStyle::Solid};
    canvas_.font = raster::Font{};
    canvas_.font.name = "Verdana";
    canvas_.font.size = 8;
    canvas_.font.color = ink_;
    canvas_.font.pixelsPerInch = 96;

    const PiecePlacement& p = placement;
    canvas_.Rectangle(ClampX(p.x), ClampY(p.y), ClampX(p.x + p.w), ClampY(p.y + p.h));
    WriteName(part, placement);
}

void FastModePainter::WriteName(const model::TPart& part, const PiecePlacement& p) {
    // An empty or inside-out text rectangle shows no text and fills nothing.
    if (p.w - 4 <= 0 || p.h - 4 <= 0) {
        return;
    }
    const std::string name = model::AnsiToUtf8(part.Name);
    const std::int64_t textWidth = canvas_.TextWidth(name);
    const std::int64_t textHeight = canvas_.TextHeight(name);
    // Integer division truncating toward zero: a name wider than its piece starts left of it.
    const std::int64_t textX = p.x + (p.w - 4 - textWidth) / 2;
    const std::int64_t textY = p.y + (p.h - 4 - textHeight) / 2;
    const raster::Rect clip{ClampX(p.x + 2), ClampY(p.y + 2), ClampX(p.x + p.w - 2),
                            ClampY(p.y + p.h - 2)};
    canvas_.TextRect(clip, ClampTo(textX, -kTextLimit, kTextLimit),
                     ClampTo(textY, -kTextLimit, kTextLimit), name);
}

}  // namespace render
