#pragma once

#include <QWidget>

namespace ui {

// A sunken line along one edge of its rectangle, a dark line beside a light one.
class TBevel final : public QWidget {
    Q_OBJECT
public:
    enum class Shape { TopLine, RightLine };

    TBevel(Shape shape, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
};

}  // namespace ui
