/*
 * Supplies the image the crop view paints and keeps it until a request yields a different key. For
 * rounds the device pixel ratio to quarters, and on a new key Draw maps device pixels to spans of
 * picture pixels and averages them. For the black-and-white view, Draw first cuts out the visible
 * block, and ApplyLineWidth replaces the part of it inside the crop.
 */
#include "ui/crop/CropViewImage.h"

#include <algorithm>
#include <cmath>

#include <QRect>

#include "picture/Threshold.h"
#include "raster/Blit.h"
#include "raster/LineWidth.h"
#include "ui/crop/AveragedView.h"

namespace ui {

namespace {

// Device pixel ratios are kept in quarters, so that the view's pixel arithmetic stays whole.
int Quarters(qreal ratio) {
    // A ratio of 1.3 becomes 5 quarters, so the image is drawn at 1.25.
    return std::max(1, static_cast<int>(std::lround(ratio * 4)));
}

int DeviceCount(int logical, int quarters, int largest) {
    // Rounds up so that a partly covered device pixel still counts: 401 view pixels at 5 quarters
    // give (2005 + 3) / 4 = 502.
    const int count = static_cast<int>((static_cast<std::int64_t>(logical) * quarters + 3) / 4);
    return std::clamp(count, 1, std::max(largest, 1));
}

}  // namespace

CropViewImage::Key CropViewImage::KeyOf(const Request& request, int quarters) {
    const CropGeometry& geometry = *request.Geometry;
    // The crop matters only where the line width changes the black-and-white view.
    const bool mono = request.Mono;
    const bool changed = mono && request.LineWidth != 0;
    const PixelBox crop = changed ? request.Crop : PixelBox{};
    // The picture is compared by address, not by content. Threshold and line width count as 0
    // while they have no effect, so changing them then keeps the image.
    return {request.Picture,
            geometry.Scale().Num,
            geometry.Scale().Den,
            geometry.ViewWidth(),
            geometry.ViewHeight(),
            request.ScrollX,
            request.ScrollY,
            quarters,
            request.Largest.width(),
            request.Largest.height(),
            mono,
            mono ? request.Threshold : 0,
            changed ? request.LineWidth : 0,
            crop.Left,
            crop.Top,
            crop.Right,
            crop.Bottom};
}

const QImage& CropViewImage::For(const Request& request) {
    const int quarters = Quarters(request.DevicePixelRatio);
    const Key key = KeyOf(request, quarters);
    if (image_.isNull() || key != key_) {
        image_ = Draw(request, quarters);
        key_ = key;
    }
    // This refers to the member, so a later call can replace the image behind it.
    return image_;
}

// The piece is the crop, so what lies beyond it plays no part; what lies beyond the block in
// sight does, up to the reach of the change.
void CropViewImage::ApplyLineWidth(const Request& request, raster::Bitmap& mono, int left,
                                   int top) {
    const PixelBox& c = request.Crop;
    const QRect crop(QPoint(c.Left, c.Top), QPoint(c.Right, c.Bottom));
    const QRect block(left, top, mono.Width(), mono.Height());
    const QRect shown = block & crop;
    if (shown.isEmpty()) {
        return;
    }
    const int micrometres = request.LineWidth;
    const int reachX =
        static_cast<int>(raster::LineWidthRadius(micrometres, request.ResolutionX)) + 1;
    const int reachY =
        static_cast<int>(raster::LineWidthRadius(micrometres, request.ResolutionY)) + 1;
    // With shown at columns 100..149, a crop of 50..149 and a reach of 3, around is 97..149: wider
    // on the left, where the piece goes on, but cut off at the crop's right edge.
    const QRect around = shown.adjusted(-reachX, -reachY, reachX, reachY) & crop;
    const raster::Bitmap changed = raster::CompensateLineWidth(
        picture::CutOutMono(*request.Picture, around.left(), around.top(), around.right(),
                            around.bottom(), request.Threshold),
        micrometres, request.ResolutionX, request.ResolutionY);
    // Copies only shown; the extra margin in around merely fed the line width change.
    raster::BitBlt(mono, shown.left() - left, shown.top() - top, shown.width(), shown.height(),
                   changed, shown.left() - around.left(), shown.top() - around.top(),
                   raster::RasterOp::SrcCopy);
}

QImage CropViewImage::Draw(const Request& request, int quarters) {
    const CropGeometry& geometry = *request.Geometry;
    const auto columns = geometry.X().DeviceSpans(
        request.ScrollX, quarters,
        DeviceCount(geometry.ViewWidth(), quarters, request.Largest.width()));
    const auto rows = geometry.Y().DeviceSpans(
        request.ScrollY, quarters,
        DeviceCount(geometry.ViewHeight(), quarters, request.Largest.height()));
    QImage image;
    if (request.Mono) {
        // Only the block in sight is made black and white.
        const int left = columns.front().First;
        const int top = rows.front().First;
        // Spans end one past their last pixel, while CutOutMono takes inclusive edges, hence the -
        // 1.
        raster::Bitmap mono =
            picture::CutOutMono(*request.Picture, left, top, columns.back().End - 1,
                                rows.back().End - 1, request.Threshold);
        if (request.LineWidth != 0) {
            ApplyLineWidth(request, mono, left, top);
        }
        // The spans count in picture pixels, so the block's origin goes along with it.
        image = AveragedView(mono, left, top, columns, rows);
    } else {
        image = AveragedView(*request.Picture, 0, 0, columns, rows);
    }
    image.setDevicePixelRatio(quarters / 4.0);
    return image;
}

}  // namespace ui
