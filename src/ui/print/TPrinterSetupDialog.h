#pragma once

#include <QPrintDialog>

class QPrinter;

namespace ui {

// "Drucker einrichten": chooses the printer and its settings (paper, colour, duplex, the
// printer's own options) for later print jobs. It prints nothing, so it offers neither copies
// nor page ranges, and its accept button reads "OK".
class TPrinterSetupDialog final : public QPrintDialog {
    Q_OBJECT
public:
    explicit TPrinterSetupDialog(QPrinter& printer, QWidget* parent = nullptr);
};

}  // namespace ui
