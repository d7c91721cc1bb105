#pragma once

#include <QCoreApplication>
#include <functional>

#include "model/Part.h"

class QCheckBox;
class QString;
class QWidget;
namespace controls {
class TPropertyListBox;
}  // namespace controls
namespace model {
class ProgressSink;
}  // namespace model

namespace ui {

class DialogService;
class LayoutDocument;
class PartCommands;
class TListBox;
class TPaintBox;
struct PanelHost;

// The main window's controls of one board.
struct BoardWidgets {
    TPaintBox& Img;
    TListBox& List;
    controls::TPropertyListBox& Properties;
    QCheckBox& Schwarz;
};

// What a board's commands need of the window around it.
struct BoardPanelHost {
    QWidget& Window;  // message boxes and dialogs are modal to it
    DialogService& Dialogs;
    LayoutDocument& Document;
    PartCommands& Parts;
    std::function<bool()> Fast;  // "Schnell zeichnen" at the moment of the call
    std::function<model::ProgressSink&()> Progress;
};

// The commands of one board: its "+" and "-", its list, its property grid, its view and its
// "Schwarz" box. The main window holds one for each board and forwards the handlers of that
// board's controls to it; every change is one step of the document's history.
class BoardPanel final {
    Q_DECLARE_TR_FUNCTIONS(ui::BoardPanel)
public:
    // index: the board's number in the document (0 upper, 1 lower).
    BoardPanel(int index, model::TPlatine& pieces, const BoardWidgets& widgets,
               BoardPanelHost host);

    void AddClick();
    void DelClick();
    // Imports a picture dropped onto the board's view or list, as "+" does after its dialog.
    void AddDroppedPicture(const QString& path);
    void ListClick();
    void PropertyChanged();
    void Paint();
    void SchwarzClick();
    // Fills the list anew from the pieces, after the pieces were replaced.
    void FillList();

private:
    PanelHost PropertyHost();

    int index_;
    model::TPlatine& pieces_;
    BoardWidgets widgets_;
    BoardPanelHost host_;
};

}  // namespace ui
