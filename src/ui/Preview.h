#pragma once

#include <QDialog>

// The print preview window: the composed sheet at 300 dpi, shown pixel for pixel.
class TForm4 final : public QDialog {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* parent = nullptr);
};
