#pragma once

#include <QWidget>
#include <functional>

class QMouseEvent;
class QPainter;

namespace ui {

// The crop dialog's view: a plain drawing surface whose paint and mouse events are handed to
// its owner's handlers. Qt's implicit grab keeps delivering moves to it while a button is held,
// also when the pointer leaves it.
class CropPaintBox final : public QWidget {
    Q_OBJECT

public:
    explicit CropPaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> OnPaint;
    std::function<void(QMouseEvent&)> OnMouseDown;
    std::function<void(QMouseEvent&)> OnMouseMove;
    std::function<void(QMouseEvent&)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
