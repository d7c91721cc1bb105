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
    if (static_cast<double>(height) / width >= 0.625) {
        cx = width - width % 8;
        cy = cx / 8 * 5;
    } else {
        cy = height - height % 5;
        cx = cy / 5 * 8;
    }
    return QRect((width - cx) / 2, (height - cy) / 2, cx, cy);
}

void ShowPlatine(TPaintBox& box, const model::TPlatine& board, bool fast,
                 model::ProgressSink& progress) {
    const QRect place = FitBoard(box.width(), box.height());
    raster::Bitmap picture;
    if (!place.isEmpty()) {
        picture.SetSize(place.width(), place.height());
        render::DrawPlatine(picture, board, fast, box.Tag == 1, progress);
    }
    // The drawing may have let events run that resized the box; the canvas follows the box now.
    QImage& canvas = box.Canvas();
    canvas.fill(box.ButtonFace());
    if (!picture.Empty()) {
        // Rgb32 rows are 0x00RRGGBB words like QImage's RGB32, so the pixels are shared as they
        // are.
        const QImage view(picture.Bits(), picture.Width(), picture.Height(),
                          static_cast<qsizetype>(picture.Stride()), QImage::Format_RGB32);
        QPainter painter(&canvas);
        painter.drawImage(place.topLeft(), view);
    }
    box.Invalidate();
}

}  // namespace ui
