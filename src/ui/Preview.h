#pragma once

#include <QDialog>
#include <memory>

#include "raster/Bitmap.h"

class QPainter;
class QPushButton;
class QScrollBar;
class QWidget;

namespace ui {

class PagePaintBox;

// The print preview window: the composed sheet at 300 dpi, shown one page pixel to one screen
// pixel and scrolled with two bars, black on the window's face colour.
class TForm4 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // The last composed page; replaced by every preview and kept after the window closes.
    void SetPageBitmap(std::unique_ptr<raster::Bitmap> page);
    const raster::Bitmap* PageBitmap() const { return pageBitmap_.get(); }

    PagePaintBox* PaintBox1;
    QScrollBar* ScrollY;
    QScrollBar* ScrollX;
    QWidget* Panel1;
    QPushButton* Button1;

    void FormResize();
    void PaintBox1Paint(QPainter& painter);
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    std::unique_ptr<raster::Bitmap> pageBitmap_;
};

}  // namespace ui
