/*
 * Fits a board into a paint box, draws it into a bitmap and paints that onto the box's canvas.
 * Places are in the box's units and the bitmap in screen pixels; the image's pixel ratio joins the
 * two. A box too small for a board shows only its background.
 */
#include "ui/board/ShowPlatine.h"

#include <QPainter>

#include "raster/Bitmap.h"
#include "render/DrawPlatine.h"
#include "ui/widgets/TPaintBox.h"

namespace ui {

QRect FitBoard(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    int cx = 0;
    int cy = 0;
    // 0.625 is 5/8; from there up the width is the limit. A 100 x 100 view gives 96 x 60 at (2,
    // 20), a 200 x 100 view 160 x 100 at (20, 0).
    if (static_cast<double>(height) / width >= 0.625) {
        cx = width - width % 8;
        cy = cx / 8 * 5;
    } else {
        cy = height - height % 5;
        cx = cy / 5 * 8;
    }
    return QRect((width - cx) / 2, (height - cy) / 2, cx, cy);
}

QSize BoardPixels(const QRect& place, qreal ratio) {
    if (ratio == 1.0) {
        return place.size();
    }
    // Scaling can break the shape: 96 x 60 at ratio 1.1 gives 105 x 66, cut to 104 x 65.
    const QRect fitted =
        FitBoard(static_cast<int>(place.width() * ratio), static_cast<int>(place.height() * ratio));
    return fitted.size();
}

// The image uses the board's memory, so the board has to outlive it.
QImage BoardImage(const raster::Bitmap& board, qreal ratio) {
    // Rgb32 rows are 0x00RRGGBB words like QImage's RGB32, so the pixels are shared as they are.
    QImage image(board.Bits(), board.Width(), board.Height(),
                 static_cast<qsizetype>(board.Stride()), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void ShowPlatine(TPaintBox& box, const model::TPlatine& board, bool fast,
                 model::ProgressSink& progress) {
    const QRect place = FitBoard(box.width(), box.height());
    const qreal ratio = box.PixelRatio();
    const QSize pixels = BoardPixels(place, ratio);
    raster::Bitmap picture;
    if (!pixels.isEmpty()) {
        picture.SetSize(pixels.width(), pixels.height());
        render::DrawPlatine(picture, board, fast, box.Tag == 1, progress);
    }
    // The drawing may have let events run that resized the box; the canvas follows the box now.
    QImage& canvas = box.Canvas();
    canvas.fill(box.ButtonFace());
    // After a change of ratio the picture's pixel count no longer fits place.
    if (!picture.Empty() && box.PixelRatio() == ratio) {
        QPainter painter(&canvas);
        painter.drawImage(place.topLeft(), BoardImage(picture, ratio));
    }
    box.Invalidate();
}

}  // namespace ui
