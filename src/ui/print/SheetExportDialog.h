#pragma once

#include <QDialog>
#include <QStringList>

#include "ui/common/DialogService.h"

class QComboBox;

namespace ui {

// "Bogen exportieren": the form of the file (PDF, PNG, BMP), its resolution (300 to 2400 dpi)
// and the printer whose correction factors scale the sheet, or none.
class SheetExportDialog final : public QDialog {
    Q_OBJECT
public:
    SheetExportDialog(const QStringList& printers, const SheetExportChoice& start,
                      QWidget* parent = nullptr);

    SheetExportChoice Choice() const;

    QComboBox* Format;
    QComboBox* Dpi;
    QComboBox* Printer;

private:
    void CreateFormat(const SheetExportChoice& start);
    void CreateDpi(const SheetExportChoice& start);
    void CreatePrinter(const QStringList& printers, const SheetExportChoice& start);
};

}  // namespace ui
