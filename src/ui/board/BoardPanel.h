#pragma once

#include <QCoreApplication>
#include <functional>
#include <optional>

#include "model/BoardProcess.h"
#include "model/Part.h"
#include "model/StepRepeat.h"
#include "picture/Picture.h"
#include "ui/board/BoardControls.h"
#include "ui/board/PieceEdits.h"

class QPoint;
class QString;
class QWidget;
namespace model {
class ProgressSink;
}  // namespace model

namespace ui {

class DialogService;
class LayoutDocument;
class PartCommands;
class TPaintBox;
struct PanelHost;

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
    BoardPanel(int index, model::TPlatine& pieces, const BoardControls& controls,
               BoardPanelHost host);

    void AddClick();
    void DelClick();
    // Imports a picture dropped onto the board's view or list, as "+" does after its dialog.
    void AddDroppedPicture(const QString& path);
    // Lets the user crop a piece of a Gerber set already drawn and adds the crop; when the piece
    // is added and side is given, the board takes that side (and its process's preset).
    void AddPicture(picture::Picture&& picture, const QString& name,
                    std::optional<model::Side> side);
    void ListClick();
    void PropertyChanged();
    void Paint();
    void SchwarzClick();
    // The user chose a process or a side in the drop-downs.
    void UseChosen();
    // Shows the document's process and side of the board in the drop-downs.
    void ShowUse();
    // Fills the list anew from the pieces, after the pieces were replaced.
    void FillList();
    // "Vervielfältigen": copies of the selected piece in a grid from its place, as one step;
    // a grid too large for the board is offered at the size that fits.
    void Repeat();

    // The selected piece's commands, each one step; nothing without a selection. A copy keeps
    // the artwork, the head (scale, flags, position) and the name.
    void CopyToOther();
    void Duplicate();
    void Centre();
    void Toggle(PieceFlag flag);

    // Lets each of two boards copy onto the other and opens the piece menu on a right click
    // into either board's view or list.
    static void Pair(BoardPanel& upper, BoardPanel& lower);
    // The board the user works on: the one whose list, view or grid has the keyboard focus;
    // else, when bySelection, the first with a selected piece; else the upper one.
    static BoardPanel& Active(BoardPanel& upper, BoardPanel& lower, bool bySelection);

private:
    PanelHost PropertyHost();
    // Pieces from `first` on were just added: they get the board's preset (false: it has none),
    // and with GivePresetFlags are shown.
    bool SetPresetFlags(std::size_t first);
    void GivePresetFlags(std::size_t first);

    int Selected() const;
    bool HasFocus() const;
    // Records change of the selected piece as one step named text, then shows it.
    void EditSelected(const QString& text, const std::function<void(model::TPart&)>& change);
    // Appends a copy of piece as one step named text, selects and shows it.
    void AddCopy(const model::TPart& piece, const QString& text);
    void EnablePieceMenu();
    void ShowPieceMenu(int index, QPoint global);

    int index_;
    model::TPlatine& pieces_;
    model::RepeatGrid lastGrid_{2, 1, 0.2};
    BoardControls controls_;
    BoardPanelHost host_;
    BoardPanel* other_ = nullptr;
};

}  // namespace ui
