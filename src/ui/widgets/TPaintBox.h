#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace ui {

// A surface that commands draw on. What was drawn stays on its canvas and is shown on every
// paint. When the box's size changes the canvas is stale and OnPaint is asked, from the event
// loop and not from inside the paint event, to draw it again: a full drawing lets pending
// events run, and Qt cannot paint a widget while that widget is painting.
class TPaintBox final : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    int Tag = 0;                    // the window's own use: black mode of the board, 1 = black
    std::function<void()> OnPaint;  // draws the whole canvas, e.g. ShowPlatine
    // Paints over the canvas on the screen only, e.g. a piece's outline while it is dragged;
    // the canvas stays as drawn.
    std::function<void(QPainter&)> OnOverlay;

    // The canvas, sized to the box in the screen's pixels (the box's size times its device pixel
    // ratio, which the canvas carries); a new or resized canvas is filled with the button face.
    QImage& Canvas();
    // Screen pixels per pixel of the box's size: 1 on most screens, 2 on a doubled one.
    qreal PixelRatio() const { return devicePixelRatioF(); }
    QColor ButtonFace() const;
    // Shows the canvas as it is now.
    void Invalidate() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RequestPaint();

    QImage canvas_;
    bool paintRequested_ = false;
};

}  // namespace ui
