#include "ui/crop/CropViewImage.h"

#include <algorithm>
#include <cmath>

#include "picture/Threshold.h"
#include "ui/crop/AveragedView.h"

namespace ui {

namespace {

// Device pixel ratios are kept in quarters, so that the view's pixel arithmetic stays whole.
int Quarters(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio * 4)));
}

int DeviceCount(int logical, int quarters, int largest) {
    const int count = static_cast<int>((static_cast<std::int64_t>(logical) * quarters + 3) / 4);
    return std::clamp(count, 1, std::max(largest, 1));
}

}  // namespace

CropViewImage::Key CropViewImage::KeyOf(const Request& request, int quarters) {
    const CropGeometry& geometry = *request.Geometry;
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
            request.Mono,
            request.Mono ? request.Threshold : 0};
}

const QImage& CropViewImage::For(const Request& request) {
    const int quarters = Quarters(request.DevicePixelRatio);
    const Key key = KeyOf(request, quarters);
    if (image_.isNull() || key != key_) {
        image_ = Draw(request, quarters);
        key_ = key;
    }
    return image_;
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
        const raster::Bitmap mono =
            picture::CutOutMono(*request.Picture, left, top, columns.back().End - 1,
                                rows.back().End - 1, request.Threshold);
        image = AveragedView(mono, left, top, columns, rows);
    } else {
        image = AveragedView(*request.Picture, 0, 0, columns, rows);
    }
    image.setDevicePixelRatio(quarters / 4.0);
    return image;
}

}  // namespace ui
