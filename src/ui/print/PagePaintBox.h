#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace ui {

// A surface painted directly by its owner's handler on every paint, in the window's colours.
class PagePaintBox final : public QWidget {
    Q_OBJECT
public:
    explicit PagePaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
