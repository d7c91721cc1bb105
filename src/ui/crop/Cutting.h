#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "raster/Bitmap.h"
#include "ui/crop/CropGeometry.h"

class QCheckBox;
class QLabel;
class QMouseEvent;
class QPainter;
class QPushButton;
class QScrollBar;
class QSpinBox;

namespace ui {

class CropPaintBox;

// The crop dialog: shows a picture one screen pixel per picture pixel in a 400 x 400 view and
// lets the user set the four edges of the rectangle to cut out, with the mouse or the four
// fields. The caller creates one dialog per picture, fills the three fields below, runs it
// modally and, when it was accepted with "Fertig", reads the four edge fields.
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
    QPushButton* Button1;  // "Fertig"
    QPushButton* Button2;  // "Abbrechen"
    // "Schwelle": the brightness in percent from which a pixel of the piece is white; at 100
    // only pure white is.
    QSpinBox* Threshold;
    // "Schwarzweiß-Vorschau": the view shows the picture as the 1-bit piece will be.
    QCheckBox* MonoPreview;
    // "Linien ±µm": how far the piece's black grows (positive) or shrinks (negative), -200 to
    // 200 micrometres at the picture's resolution; the preview shows it.
    QSpinBox* LineWidth;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void CreateThresholdControls();
    void CreateLineWidthControls();
    // The 1-bit preview of the view's block at `at`, with the line width applied inside the
    // crop as the piece will have it.
    void PaintMonoPreview(QPainter& painter, QPoint at, QRect block);
    QSpinBox* CreateCropField(const char* name, const QString& caption, int labelX, int fieldX,
                              int y);
    void SetTabOrder();
    void SizeAndCentre(int readoutWidth);
    void FitReadouts(int readoutWidth);
    int ReadoutWidth(const QString& text) const;
    int WidestReadout(int width, int height) const;
    QString PixelReadout(int width, int height) const;
    QString CmReadout(int width, int height) const;

    void FormShow();
    void PaintBox1Paint(QPainter& painter);
    void DrawEdgeLines(QPainter& painter);
    void CropChange();
    void ScrollXChange();
    void PaintBox1MouseDown(QMouseEvent& event);
    void PaintBox1MouseMove(QMouseEvent& event);
    void PaintBox1MouseUp(QMouseEvent& event);
    void MoveDraggedEdge(const QMouseEvent& event);

    std::optional<CropGeometry> geometry_;
};

}  // namespace ui
