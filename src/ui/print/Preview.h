#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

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
// whole page fitted to the window instead, as paper with its edge and shadow on a grey desk,
// shrunk by area averaging at the screen's own pixels. "Drucken..." hands the print to OnPrint.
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
    QPushButton* Drucken;

    // Starts the print of the sheet shown; without it "Drucken..." does nothing.
    std::function<void()> OnPrint;
    // Shows the whole page, as the preview opens.
    void FitToWindow();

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
    QImage wholePage_;
    QSize wholePageView_;

    std::unique_ptr<raster::Bitmap> pageBitmap_;
};

}  // namespace ui
