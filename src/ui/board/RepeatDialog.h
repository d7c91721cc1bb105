#pragma once

#include <QDialog>

#include "model/StepRepeat.h"

class QDoubleSpinBox;
class QSpinBox;

namespace ui {

// "Vervielfältigen": how many columns and rows of copies of the selected piece, and the gap
// in mm between them.
class RepeatDialog final : public QDialog {
    Q_OBJECT

public:
    explicit RepeatDialog(const model::RepeatGrid& start, QWidget* parent = nullptr);

    model::RepeatGrid Grid() const;

    QSpinBox* Columns;    // 1 .. 50
    QSpinBox* Rows;       // 1 .. 50
    QDoubleSpinBox* Gap;  // 0 .. 50 mm, one decimal
};

}  // namespace ui
