#pragma once

#include <QString>
#include <QStringList>

#include "render/PrintCorrection.h"
#include "ui/common/DialogService.h"

class QPrinter;

namespace ui {

// The correction factors of each printer, kept in the program's settings under the printer's
// name: they belong to the machine, not to a layout. Stored values are read as text, so a
// damaged settings file can give anything; only factors within the usable range come back.
class PrinterCorrections final {
public:
    // The name the factors are kept under: the printer's own, or "PDF" when printing to a file.
    static QString NameOf(const QPrinter& printer);

    static StoredCorrection Load(const QString& printer);
    // Throws base::Error for factors outside the usable range.
    static void Store(const QString& printer, const render::PrintCorrection& correction);
    static void Reset(const QString& printer);
    // The printers something is stored for, by name.
    static QStringList StoredPrinters();
};

// "X 1,0042 · Y 0,9987" in the user's locale, four decimals.
QString FactorsText(const render::PrintCorrection& correction);

}  // namespace ui
