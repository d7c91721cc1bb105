#pragma once

#include <QDialog>
#include <optional>

#include "render/PrintCorrection.h"
#include "ui/common/DialogService.h"
#include "ui/print/PrinterCorrections.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// "Drucker kalibrieren": after the calibration page has been printed, the user types the two
// rulers' measured lengths in mm, sees the factors they give (nominal / measured) and keeps them
// with "Übernehmen"; "Zurücksetzen" drops the printer's correction. Factors outside the usable
// range are refused with a message, and the dialog stays open.
class CalibrationDialog final : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(DialogService& dialogs, const QString& printer,
                      const StoredCorrection& stored, QWidget* parent = nullptr);

    // Cancelled until a button other than "Abbrechen" closes the dialog.
    CalibrationAnswer Answer() const { return answer_; }

    // Handlers.
    void MeasuredChange();
    void ApplyClick();
    void ResetClick();

    QLabel* PrinterName;
    QLabel* StoredFactors;
    QLineEdit* MeasuredX;
    QLineEdit* MeasuredY;
    QLabel* Factors;
    QPushButton* Apply;
    QPushButton* Reset;
    QPushButton* Cancel;

private:
    // Both lengths read in the user's locale, or the text that says why not.
    std::optional<render::PrintCorrection> Computed(QString* problem) const;

    DialogService& dialogs_;
    CalibrationAnswer answer_;
};

}  // namespace ui
