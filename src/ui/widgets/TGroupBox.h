#pragma once

#include <QGroupBox>

namespace ui {

// A group box drawn as the window design has it: an etched frame whose top line runs through
// the middle of the caption, and the caption set in from the left border, with the line left
// out behind it.
class TGroupBox final : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(const QString& title, QWidget* parent = nullptr);

    // Where the caption is drawn, and the frame's top line.
    QRect CaptionRect() const;
    int FrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
