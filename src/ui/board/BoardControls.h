#pragma once

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QString;
class QWidget;
namespace controls {
class TPropertyListBox;
}  // namespace controls

namespace ui {

class TBevel;
class TListBox;
class TPaintBox;

// The controls of one board's panel: the view on the left, then a bevel and the side panel
// with the list of pieces, "+", "-", "Schwarz", the process and side and the property grid. The
// window owns them through the panel.
struct BoardControls {
    TPaintBox* Img;
    TBevel* Bevel;
    QWidget* Options;
    TListBox* List;
    QPushButton* Add;
    QPushButton* Del;
    QCheckBox* Schwarz;
    // "Verfahren" and "Seite" above the grid; each item's data is the model's enum value.
    QComboBox* Process;
    QComboBox* Side;
    controls::TPropertyListBox* Properties;
};

// A sunken frame that holds one board, named as in the window's design ("Oben", "Unten").
QFrame* CreateBoardFrame(const char* name, QWidget* parent);

// Fills panel with one board's controls at their designed places. suffix ends every control's
// name ("O": ImgO, ListO, ...); optionsName names the side panel; schwarzX is where the
// "Schwarz" box starts in it. The lower board's grid gets the lower board's row captions.
BoardControls CreateBoardControls(QFrame& panel, const QString& suffix, const QString& optionsName,
                                  int schwarzX);

}  // namespace ui
