#pragma once

class QLineEdit;
class QWidget;

namespace ui {

// The sheet's three texts as the window's top panel shows them.
struct SheetTextFields {
    QLineEdit* Title;
    QLineEdit* Foot1;
    QLineEdit* Foot2;
};

// Puts the labelled fields "Titel des Projekts", "Fußnote groß" and "Fußnote klein" into panel
// at their designed places. Each takes only what a layout file can store.
SheetTextFields CreateSheetTextFields(QWidget& panel);

}  // namespace ui
