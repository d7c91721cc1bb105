/*
 * Builds pictures, opens the crop dialog on them, sends mouse input to its view and reads the
 * painted view back as an image. A test hands a picture to Shown(), acts on PaintBox1 with
 * CtrlWheel() or Drag(), then takes View(), in which RedLines() finds the crop rectangle.
 * Positions are in the view's own pixels, not the picture's.
 */
#pragma once

#include <QApplication>
#include <QImage>
#include <QList>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <memory>

#include "raster/Bitmap.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/crop/Cutting.h"

// Helpers of the crop view's tests: pictures, a shown dialog and what its view shows.
namespace cropviews {

// A white picture with black where `black` says so.
inline std::unique_ptr<raster::Bitmap> Drawn(
    int width, int height, const std::function<bool(int, int)>& black,
    raster::PixelFormat format = raster::PixelFormat::Rgb32) {
    auto picture = std::make_unique<raster::Bitmap>(width, height, format);
    picture->Fill(raster::kWhite);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (black(x, y)) {
                picture->SetPixel(x, y, raster::kBlack);
            }
        }
    }
    return picture;
}

inline std::unique_ptr<ui::TForm3> Shown(std::unique_ptr<raster::Bitmap> picture,
                                         float resolutionX = 10000, float resolutionY = 10000) {
    auto dialog = std::make_unique<ui::TForm3>();
    // Picture and resolution are set before show(), so the dialog can choose its opening zoom from
    // them.
    dialog->SourceBitmap = std::move(picture);
    dialog->ResolutionX = resolutionX;
    dialog->ResolutionY = resolutionY;
    dialog->show();
    // A window that is not exposed in time only gives a warning; the dialog is returned all the
    // same.
    if (!QTest::qWaitForWindowExposed(dialog.get())) {
        qWarning("crop dialog not exposed");
    }
    return dialog;
}

inline QImage View(ui::TForm3& dialog) {
    return dialog.PaintBox1->grab().toImage();
}

// Columns (or rows) of the view that carry a red crop line: more than two red pixels.
inline QList<int> RedLines(const QImage& view, Qt::Orientation orientation) {
    const bool vertical = orientation == Qt::Vertical;
    const int count = vertical ? view.width() : view.height();
    const int length = vertical ? view.height() : view.width();
    QList<int> lines;
    for (int i = 0; i < count; ++i) {
        int red = 0;
        for (int j = 0; j < length; ++j) {
            red += (vertical ? view.pixel(i, j) : view.pixel(j, i)) == 0xFFFF0000u;
        }
        // The two crop lines running the other way can put two red pixels into a column that
        // carries no line itself, so it takes at least three.
        if (red > 2) {
            lines.append(i);
        }
    }
    return lines;
}

inline void CtrlWheel(QWidget& view, QPointF at, int angle) {
    // An angle of 120 is one notch of a common wheel. sendEvent() returns after the view has
    // handled it, so the result can be read at once.
    QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
}

inline void Drag(QWidget& view, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(&view, button, {}, from);
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, button, {}, to);
}

}  // namespace cropviews
