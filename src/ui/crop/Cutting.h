#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "raster/Bitmap.h"
#include "ui/crop/BlackBounds.h"
#include "ui/crop/CropGeometry.h"
#include "ui/crop/CropViewImage.h"

class QCheckBox;
class QLabel;
class QMouseEvent;
class QPainter;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QWheelEvent;

namespace ui {

class CropGestures;
class CropPaintBox;
class GrowingLayout;

// The crop dialog: shows a picture in a view that can be zoomed and scrolled and lets the user
// set the rectangle to cut out, by dragging it in the view or with the four edge fields. The
// caller creates one dialog per picture, fills the fields below, runs it modally and, when it
// was accepted with "Fertig", reads the four edge fields.
class TForm3 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // The whole picture; the dialog owns it. Set before the dialog is shown.
    std::unique_ptr<raster::Bitmap> SourceBitmap;
    // Pixels per metre, never 0: the caller substitutes 10000 for a missing value.
    float ResolutionX = 10000.0f;
    float ResolutionY = 10000.0f;
    // A crop to start from instead of the whole picture, e.g. the last one of the same file.
    // It must lie inside the picture.
    std::optional<PixelBox> OfferedCrop;

    // Which edge the mouse is moving. The type is named with its namespace because this member
    // of the same name hides it inside the class.
    ui::DragEdge DragEdge = ui::DragEdge::None;

    CropPaintBox* PaintBox1;
    QScrollBar* ScrollX;
    QScrollBar* ScrollY;
    QSpinBox* CropL;  // first column inside the crop
    QSpinBox* CropT;  // first row inside the crop
    QSpinBox* CropR;  // last column inside the crop
    QSpinBox* CropB;  // last row inside the crop
    QLabel* SizePix;
    QLabel* Sizecm;
    QPushButton* Button1;  // "Fertig", the default button
    QPushButton* Button2;  // "Abbrechen"
    // "Schwelle": the brightness in percent from which a pixel of the piece is white; at 100
    // only pure white is.
    QSpinBox* Threshold;
    // "Schwarzweiß-Vorschau": the view shows the picture as the 1-bit piece will be.
    QCheckBox* MonoPreview;
    // "Linien ±µm": how far the piece's black grows (positive) or shrinks (negative), -200 to
    // 200 micrometres at the picture's resolution; the preview shows it.
    QSpinBox* LineWidth;
    // "Auf Inhalt": the crop becomes the black pixels' bounding box plus 1 mm.
    QPushButton* ContentCrop;
    QPushButton* ZoomFit;  // "Einpassen"
    QPushButton* ZoomOne;  // "1:1"
    QLabel* ZoomText;      // the zoom in percent

    // The zoom, view pixels per picture pixel.
    ZoomScale Zoom() const;
    // Zooms to scale, keeping the picture point under view position `anchor` where it is.
    void ZoomAround(ZoomScale scale, QPointF anchor);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateThresholdControls();
    void CreateLineWidthControls();
    void CreateZoomControls();
    QSpinBox* CreateCropField(const char* name, const QString& caption, int labelX, int fieldX,
                              int y);
    void SetTabOrder();
    void SizeAndCentre(int readoutWidth);
    void FitReadouts(int readoutWidth, bool exactly);
    int ReadoutWidth(const QString& text) const;
    int WidestReadout(int width, int height) const;
    QString PixelReadout(int width, int height) const;
    QString CmReadout(int width, int height) const;

    void FormShow();
    void SetCrop(const PixelBox& box);
    void ApplyGeometry(ZoomScale scale, QPoint scroll);
    QPointF ViewCentre() const;
    void FitClick();
    void CropToContent();
    bool CtrlWheel(const QWheelEvent& event);

    void PaintBox1Paint(QPainter& painter);
    void DrawEdgeLines(QPainter& painter);
    void CropChange();
    void ScrollXChange();
    void PaintBox1MouseDown(QMouseEvent& event);
    void PaintBox1MouseMove(QMouseEvent& event);
    void PaintBox1MouseUp(QMouseEvent& event);

    std::optional<CropGeometry> geometry_;
    std::unique_ptr<GrowingLayout> layout_;
    CropViewImage viewImage_;
    // The zoom follows the view's size until the user picks another.
    bool fitting_ = false;
    int wheelRest_ = 0;
    std::unique_ptr<CropGestures> gestures_;
};

}  // namespace ui
