/*
 * Derives a print correction for each axis from two measured ruler lengths. Every edit runs
 * MeasuredChange, which shows the factors from Computed as a preview; ApplyClick computes them
 * again, adds the range check and stores them in answer_ before accepting. ResetClick accepts with
 * a reset and no factors, while Cancel rejects and leaves answer_ untouched.
 */
#include "ui/print/CalibrationDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "render/CalibrationPage.h"
#include "ui/common/FloatText.h"
#include "ui/widgets/UiFont.h"

namespace ui {

namespace {

// One decimal in the user's locale, such as 180,0 in German; Computed reads the fields back with
// the same locale's decimal point.
QString Millimetres(int mm) {
    return QLocale().toString(static_cast<double>(mm), 'f', 1);
}

}  // namespace

CalibrationDialog::CalibrationDialog(DialogService& dialogs, const QString& printer,
                                     const StoredCorrection& stored, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setWindowTitle(tr("Drucker kalibrieren"));
    setFont(UiFont());
    PrinterName = new QLabel(tr("Drucker: %1").arg(printer), this);
    // A damaged record and a correction that is not active are both shown as no stored correction.
    StoredFactors =
        new QLabel(stored.damaged || !render::IsActive(stored.correction)
                       ? tr("Bisher ist keine Korrektur gespeichert.")
                       : tr("Gespeicherte Korrektur: %1").arg(FactorsText(stored.correction)),
                   this);
    MeasuredX = new QLineEdit(Millimetres(render::kAcrossRulerMm), this);
    MeasuredY = new QLineEdit(Millimetres(render::kDownRulerMm), this);
    Factors = new QLabel(this);
    Apply = new QPushButton(tr("Übernehmen"), this);
    Reset = new QPushButton(tr("Zurücksetzen"), this);
    Cancel = new QPushButton(tr("Abbrechen"), this);
    Apply->setDefault(true);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Waagerechtes Lineal, 0 bis 180, gemessen in mm:"), MeasuredX);
    fields->addRow(tr("Senkrechtes Lineal, 0 bis 270, gemessen in mm:"), MeasuredY);
    fields->addRow(tr("Faktoren:"), Factors);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Apply);
    buttons->addWidget(Reset);
    buttons->addWidget(Cancel);
    // Where to check the result on every later print.
    auto* marksHint = new QLabel(tr("Zur Kontrolle druckt „Ansicht“ → „Prüfmarken drucken“ "
                                    "Maßstäbe von 100 mm und 50 mm neben jede Platine."),
                                 this);
    marksHint->setObjectName(QStringLiteral("MarksHint"));
    marksHint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PrinterName);
    layout->addWidget(StoredFactors);
    layout->addLayout(fields);
    layout->addWidget(marksHint);
    layout->addLayout(buttons);

    connect(MeasuredX, &QLineEdit::textChanged, this, &CalibrationDialog::MeasuredChange);
    connect(MeasuredY, &QLineEdit::textChanged, this, &CalibrationDialog::MeasuredChange);
    connect(Apply, &QPushButton::clicked, this, &CalibrationDialog::ApplyClick);
    connect(Reset, &QPushButton::clicked, this, &CalibrationDialog::ResetClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fields got their text before the signals were connected, so the first preview has to be
    // asked for.
    MeasuredChange();
}

std::optional<render::PrintCorrection> CalibrationDialog::Computed(QString* problem) const {
    const QString separator = QLocale().decimalPoint();
    const std::optional<float> x = ReadFloatText(MeasuredX->text(), separator);
    const std::optional<float> y = ReadFloatText(MeasuredY->text(), separator);
    // Written as !(x > 0) so that a NaN is refused along with zero and negative lengths; the
    // divisions below rely on this.
    if (!x || !y || !(*x > 0.0f) || !(*y > 0.0f)) {
        *problem = tr("Bitte geben Sie beide gemessenen Längen in mm ein, z. B. %1.")
                       .arg(QLocale().toString(180.4, 'f', 1));
        return std::nullopt;
    }
    // Nominal over measured length: a 180 mm ruler that measures 180.4 gives about 0.9978 and
    // shrinks the print, a 270 mm one that measures 269.5 gives about 1.0019 and stretches it.
    return render::PrintCorrection{static_cast<float>(render::kAcrossRulerMm / *x),
                                   static_cast<float>(render::kDownRulerMm / *y)};
}

void CalibrationDialog::MeasuredChange() {
    QString problem;
    const std::optional<render::PrintCorrection> factors = Computed(&problem);
    // Factors outside the allowed range are still shown here; the refusal waits for ApplyClick, so
    // a half-typed length raises no error box. The dash stands for input that gives no factors.
    Factors->setText(factors ? FactorsText(*factors) : QStringLiteral("\u2013"));
}

void CalibrationDialog::ApplyClick() {
    QString problem;
    const std::optional<render::PrintCorrection> factors = Computed(&problem);
    if (factors && !render::IsUsable(*factors)) {
        const QLocale locale;
        problem =
            tr("Die gemessenen Längen ergeben die Faktoren %1. Erlaubt sind Faktoren von "
               "%2 bis %3; so weit weicht kein Drucker ab. Bitte messen Sie nach und "
               "prüfen Sie, ob die Seite ohne Anpassung an die Seitengröße (100 %) "
               "gedruckt wurde.")
                .arg(FactorsText(*factors), locale.toString(render::kMinCorrectionFactor, 'f', 4),
                     locale.toString(render::kMaxCorrectionFactor, 'f', 4));
    }
    // The text is empty only if Computed succeeded and the factors are usable, which is what makes
    // *factors below valid. After an error the dialog stays open with the input kept.
    if (!problem.isEmpty()) {
        dialogs_.Error(this, windowTitle(), problem);
        return;
    }
    answer_ = {CalibrationAnswer::Choice::Apply, *factors};
    accept();
}

void CalibrationDialog::ResetClick() {
    answer_ = {CalibrationAnswer::Choice::Reset, {}};
    accept();
}

}  // namespace ui
