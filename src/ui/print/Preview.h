#pragma once

#include <QDialog>
#include <QSize>
#include <memory>
#include <optional>

#include "raster/Bitmap.h"

class QCheckBox;
class QPainter;
class QPushButton;
class QScrollBar;
class QWidget;

namespace ui {

class PagePaintBox;
class ViewScrolling;

// The print preview window: the composed sheet at 300 dpi, shown one page pixel to one screen
// pixel and scrolled with two bars, black on the window's face colour; "Ganze Seite" shows the
// whole page scaled to the window instead.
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
    QCheckBox* GanzeSeite;

    void FormResize();
    void PaintBox1Paint(QPainter& painter);
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateGanzeSeite();
    void LayOut();
    void PaintWholePage(QPainter& painter);

    ViewScrolling* scrolling_;
    // The page as "Ganze Seite" shows it, made for the view's size at the time.
    std::optional<raster::Bitmap> wholePage_;
    QSize wholePageView_;

    std::unique_ptr<raster::Bitmap> pageBitmap_;
};

}  // namespace ui
