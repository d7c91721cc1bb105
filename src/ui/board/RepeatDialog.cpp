/*
 * Asks for a grid of copies with two count fields and a gap field, prefilled from a start grid.
 * The gap is shown in millimetres but kept in centimetres by the model, so it is converted on the
 * way in and again when the grid is read back.
 */
#include "ui/board/RepeatDialog.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/UiFont.h"

namespace ui {

namespace {

constexpr int kMaxCells = 50;
constexpr double kMaxGapMm = 50.0;

QSpinBox* CountField(const char* name, int value, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(1, kMaxCells);
    // A start value outside 1 to 50 is pulled to the nearer end.
    field->setValue(std::clamp(value, 1, kMaxCells));
    field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return field;
}

}  // namespace

RepeatDialog::RepeatDialog(const model::RepeatGrid& start, QWidget* parent) : QDialog(parent) {
    setObjectName("RepeatDialog");
    setWindowTitle(tr("Vervielfältigen"));
    setFont(UiFont());
    auto* form = new QFormLayout;
    Columns = CountField("Columns", start.Columns, this);
    form->addRow(tr("Spalten"), Columns);
    Rows = CountField("Rows", start.Rows, this);
    form->addRow(tr("Zeilen"), Rows);
    Gap = new QDoubleSpinBox(this);
    Gap->setObjectName("Gap");
    Gap->setRange(0.0, kMaxGapMm);
    Gap->setDecimals(1);
    Gap->setSingleStep(0.5);
    Gap->setSuffix(QStringLiteral(" mm"));
    // Range and decimals are set before this because setValue clamps and rounds to them: 0.234 cm
    // becomes 2.34 and shows as 2.3 mm, which Grid returns as 0.23 cm.
    Gap->setValue(start.GapCm * 10.0);
    Gap->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    form->addRow(tr("Abstand"), Gap);

    // The fields are children of the dialog, which deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddDialogButtons(*this, *layout);
}

model::RepeatGrid RepeatDialog::Grid() const {
    return {Columns->value(), Rows->value(), Gap->value() / 10.0};
}

}  // namespace ui
