#pragma once

#include <QImage>
#include <QSize>
#include <tuple>

#include "raster/Bitmap.h"
#include "ui/crop/BlackBounds.h"
#include "ui/crop/CropGeometry.h"

namespace ui {

// The picture part the crop view shows, drawn for the screen at its device pixel ratio and
// kept until zoom, scroll position, view size or preview settings change, so that dragging a
// crop line only draws the line again. The image never exceeds the given largest size (the
// screen's, in device pixels), whatever the zoom.
class CropViewImage final {
public:
    struct Request {
        const raster::Bitmap* Picture = nullptr;
        const CropGeometry* Geometry = nullptr;
        int ScrollX = 0;
        int ScrollY = 0;
        qreal DevicePixelRatio = 1;
        QSize Largest;      // in device pixels
        bool Mono = false;  // black and white at Threshold, as the piece will be
        int Threshold = 0;
        // In the black-and-white view, the piece's black grown or shrunk by this many
        // micrometres inside the crop, at the picture's resolution.
        int LineWidth = 0;
        PixelBox Crop;
        std::uint32_t ResolutionX = 10000;
        std::uint32_t ResolutionY = 10000;
    };

    const QImage& For(const Request& request);

private:
    using Key = std::tuple<const raster::Bitmap*, std::int64_t, std::int64_t, int, int, int, int,
                           int, int, int, bool, int, int, int, int, int, int>;
    static Key KeyOf(const Request& request, int quarters);
    static QImage Draw(const Request& request, int quarters);
    static void ApplyLineWidth(const Request& request, raster::Bitmap& mono, int left, int top);

    Key key_{};
    QImage image_;
};

}  // namespace ui
