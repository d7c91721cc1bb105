#pragma once

#include <QCoreApplication>
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

// The menu "&Hilfe": "Über Veltrano" with the version, the licence and the libraries the
// program runs on, and "Kurzanleitung" (F1), a short page from import to calibration.
class HelpMenu final {
    Q_DECLARE_TR_FUNCTIONS(ui::HelpMenu)
public:
    // Appended to menuBar; the boxes are modal to window.
    static QMenu* Add(QMenuBar& menuBar, QWidget& window);

    // What the two items show, as rich text.
    static QString AboutText();
    static QString GuideText();
};

}  // namespace ui
