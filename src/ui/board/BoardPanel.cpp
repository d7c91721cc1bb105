/*
 * Carries out the commands of one board: it takes clicks, menu choices and grid edits, changes the
 * board's pieces, and brings list, grid and view up to date. Changes to the pieces run inside the
 * document's RecordBoardChange, under a text that names the step. Process and side are kept in the
 * document; the drop-downs write them there and are set again when it signals a change. Line i of
 * the list stands for piece i, and Selected is the checked way from one to the other. Pair must
 * link the two boards before pieces can be copied across or the piece menus open.
 */
#include "ui/board/BoardPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>

#include "controls/cmpPropertyListBox.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/PanelHost.h"
#include "ui/board/PartCommands.h"
#include "ui/board/PartProperties.h"
#include "ui/board/PieceMenu.h"
#include "ui/board/RepeatGridQuestion.h"
#include "ui/board/ShowPlatine.h"
#include "ui/common/Application.h"
#include "ui/common/LayoutText.h"
#include "ui/document/LayoutDocument.h"
#include "ui/widgets/TListBox.h"
#include "ui/widgets/TPaintBox.h"

namespace ui {

namespace {

// The history names a grid change after its row: "PositionX ändern".
QString PropertyStepText(const controls::TPropertyListBox& grid) {
    // The row can be -1 or past the end when no grid line is current; the step then gets a general
    // name.
    const int row = grid.ItemIndex();
    if (row < 0 || row >= grid.Properties().Count()) {
        return BoardPanel::tr("Eigenschaft ändern");
    }
    return BoardPanel::tr("%1 ändern").arg(grid.Properties().Items(row).PropertyName());
}

}  // namespace

BoardPanel::BoardPanel(int index, model::TPlatine& pieces, const BoardControls& controls,
                       BoardPanelHost host)
    : index_(index), pieces_(pieces), controls_(controls), host_(std::move(host)) {
    // QComboBox emits activated only when the user picks an item, not on setCurrentIndex. ShowUse
    // can therefore set the boxes without its change coming back through UseChosen.
    for (QComboBox* box : {controls_.Process, controls_.Side}) {
        QObject::connect(box, &QComboBox::activated, controls_.Options,
                         [this] { Guarded([this] { UseChosen(); }); });
    }
    QObject::connect(&host_.Document, &LayoutDocument::UseChanged, controls_.Options,
                     [this](int board) {
                         // The document signals for both boards; each panel reacts to its own
                         // index only.
                         if (board == index_) {
                             ShowUse();
                         }
                     });
}

void BoardPanel::AddClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [this] {
        // The size before the call tells which pieces are new. If nothing was added it equals the
        // size afterwards, and GivePresetFlags does nothing.
        const std::size_t before = pieces_.size();
        host_.Parts.AddPart(pieces_, *controls_.List, *controls_.Img);
        GivePresetFlags(before);
    });
}

// Gives the preset of the board's process and side to the pieces from first to the end. Returns
// false, with nothing changed, when there are no such pieces or the combination has no preset. It
// does not refresh the screen; that is left to the caller.
bool BoardPanel::SetPresetFlags(std::size_t first) {
    const BoardUse use = host_.Document.Use(index_);
    if (first >= pieces_.size() || !model::PresetFor(use.Process, use.Side)) {
        return false;
    }
    for (std::size_t i = first; i < pieces_.size(); ++i) {
        host_.Document.GivePresetFlags(index_, pieces_[i]);
    }
    return true;
}

// Refreshes grid and view only when flags were really set, since they would otherwise show the old
// ones.
void BoardPanel::GivePresetFlags(std::size_t first) {
    if (SetPresetFlags(first)) {
        ListClick();
        Paint();
    }
}

// Reads both boxes whichever was used, so changing the process passes on the side shown, and the
// reverse.
void BoardPanel::UseChosen() {
    const BoardUse use{static_cast<model::Process>(controls_.Process->currentData().toInt()),
                       static_cast<model::Side>(controls_.Side->currentData().toInt())};
    host_.Document.SetUse(index_, use);
}

void BoardPanel::ShowUse() {
    const BoardUse use = host_.Document.Use(index_);
    // Searches by the stored enum value, not by position. A value without an item gives -1, which
    // leaves the box with no choice.
    controls_.Process->setCurrentIndex(controls_.Process->findData(static_cast<int>(use.Process)));
    controls_.Side->setCurrentIndex(controls_.Side->findData(static_cast<int>(use.Side)));
}

void BoardPanel::DelClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück entfernen"), [this] {
        host_.Parts.DeletePart(pieces_, *controls_.List, *controls_.Img);
    });
}

void BoardPanel::AddDroppedPicture(const QString& path) {
    Guarded([&] {
        host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [&] {
            const std::size_t before = pieces_.size();
            host_.Parts.AddPictureFile(pieces_, *controls_.List, *controls_.Img, path);
            GivePresetFlags(before);
        });
    });
}

void BoardPanel::AddPicture(picture::Picture&& picture, const QString& name,
                            std::optional<model::Side> side) {
    // Taken outside the recorded step because the check for a new piece below needs it too.
    const std::size_t before = pieces_.size();
    host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [&] {
        host_.Parts.AddPicture(pieces_, *controls_.List, *controls_.Img, std::move(picture),
                               {picture::PictureKind::Gerber, name});
        GivePresetFlags(before);
    });
    // A side changed afterwards gives every piece the preset, the new one included.
    if (side && pieces_.size() > before) {
        // Starts from the board's present use, so only the side changes and the process stays.
        BoardUse use = host_.Document.Use(index_);
        use.Side = *side;
        host_.Document.SetUse(index_, use);
    }
}

void BoardPanel::ListClick() {
    ShowPartProperties(pieces_, *controls_.List, *controls_.Properties);
}

void BoardPanel::PropertyChanged() {
    // The step text is built before the change is applied, while the edited row is still the
    // current one.
    host_.Document.RecordBoardChange(index_, PropertyStepText(*controls_.Properties), [this] {
        ApplyPropertyChange(pieces_, *controls_.List, *controls_.Properties, *controls_.Img,
                            PropertyHost());
    });
}

void BoardPanel::Paint() {
    ShowPlatine(*controls_.Img, pieces_, host_.Fast(), host_.Progress());
}

void BoardPanel::SchwarzClick() {
    host_.Document.SetBlack(index_, controls_.Schwarz->isChecked());
}

// Clearing the list also drops its selection, so a caller that needs one must set the row again,
// as Repeat does.
void BoardPanel::FillList() {
    controls_.List->clear();
    for (const model::TPart& part : pieces_) {
        controls_.List->addItem(FromLayoutText(part.Name));
    }
}

void BoardPanel::Repeat() {
    const int index = Selected();
    if (index < 0) {
        return;
    }
    // A copy, because inserting into the vector below can move its elements and leave a reference
    // dangling.
    const model::TPart piece = pieces_[static_cast<std::size_t>(index)];
    // Without an answer the method leaves before RecordBoardChange, so no step enters the history.
    const auto grid = AskRepeatGrid(host_.Dialogs, host_.Window, piece, lastGrid_);
    if (!grid) {
        return;
    }
    const std::vector<model::TPart> copies = model::RepeatCopies(piece, *grid);
    host_.Document.RecordBoardChange(index_, RepeatStepText(), [&] {
        // The copies go to the end, so the original keeps its index and the same row can be
        // selected again after the list is rebuilt.
        pieces_.insert(pieces_.end(), copies.begin(), copies.end());
        FillList();
        controls_.List->setCurrentRow(index);
        ListClick();
        Paint();
    });
}

// Returns -1 also when the list has a line with no piece behind it: with three pieces, row 3 gives
// -1. Callers need only test for a negative index.
int BoardPanel::Selected() const {
    const int index = SelectedLine(*controls_.List);
    return index < static_cast<int>(pieces_.size()) ? index : -1;
}

// Runs change on the selected piece as one recorded step, then refreshes the grid and the view;
// without a selection nothing is recorded. The list is not rebuilt, so change should leave the
// piece's name alone.
void BoardPanel::EditSelected(const QString& text,
                              const std::function<void(model::TPart&)>& change) {
    const int index = Selected();
    if (index < 0) {
        return;
    }
    host_.Document.RecordBoardChange(index_, text, [&] {
        change(pieces_[static_cast<std::size_t>(index)]);
        ListClick();
        host_.Parts.Redraw(*controls_.Img, pieces_);
    });
}

// The piece must not refer into this board's own vector, since appending can move its elements;
// both callers pass a local copy.
void BoardPanel::AddCopy(const model::TPart& piece, const QString& text) {
    host_.Document.RecordBoardChange(index_, text, [&] {
        PieceEdits::AppendCopy(pieces_, *controls_.List, piece);
        // The appended copy is the last element, so only it gets the preset. A piece from the
        // other board thus takes on the flags of the board it lands on. The result can be ignored
        // because the refresh below happens either way.
        SetPresetFlags(pieces_.size() - 1);
        ListClick();
        host_.Parts.Redraw(*controls_.Img, pieces_);
    });
}

void BoardPanel::CopyToOther() {
    const int index = Selected();
    if (index >= 0 && other_ != nullptr) {
        // A copy of its own: adding to the other board may move this board's array.
        const model::TPart piece = pieces_[static_cast<std::size_t>(index)];
        // The other panel records the step under its own index, so the change belongs to the board
        // that receives the piece.
        other_->AddCopy(piece, PieceMenu::CopyToOtherText());
    }
}

void BoardPanel::Duplicate() {
    const int index = Selected();
    if (index >= 0) {
        const model::TPart piece = pieces_[static_cast<std::size_t>(index)];
        AddCopy(piece, PieceMenu::DuplicateText());
    }
}

void BoardPanel::Centre() {
    EditSelected(tr("Zentrieren"), [](model::TPart& piece) { PieceEdits::Centre(piece); });
}

// The flags' grid rows begin at row 2, so the flag with value 0 is named after row 2 and value 1
// after row 3. The order of the PieceFlag values and the order of the grid rows must stay in step.
void BoardPanel::Toggle(PieceFlag flag) {
    // The step is named after the flag's grid row: "Hor spiegeln ändern".
    const int row = 2 + static_cast<int>(flag);
    const QString name = controls_.Properties->Properties().Items(row).PropertyName();
    EditSelected(tr("%1 ändern").arg(name),
                 [flag](model::TPart& piece) { PieceEdits::Toggle(piece, flag); });
}

bool BoardPanel::HasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* part :
         {static_cast<const QWidget*>(controls_.Img), static_cast<const QWidget*>(controls_.List),
          static_cast<const QWidget*>(controls_.Properties)}) {
        // Counts a child of the view, list or grid too, such as an editor open inside the grid.
        // The buttons and drop-downs do not count.
        if (focus != nullptr && (focus == part || part->isAncestorOf(focus))) {
            return true;
        }
    }
    return false;
}

// Focus decides first. Without it, bySelection false gives the upper board; true gives the lower
// one only if it has a selected piece and the upper has none. With a selection in both or in
// neither, the upper board is used.
BoardPanel& BoardPanel::Active(BoardPanel& upper, BoardPanel& lower, bool bySelection) {
    if (lower.HasFocus()) {
        return lower;
    }
    if (upper.HasFocus() || !bySelection) {
        return upper;
    }
    return upper.Selected() < 0 && lower.Selected() >= 0 ? lower : upper;
}

// Meant to run once for the two boards: a second call would connect the menu handlers again and
// open each menu twice. Each panel keeps a plain pointer to the other.
void BoardPanel::Pair(BoardPanel& upper, BoardPanel& lower) {
    upper.other_ = &lower;
    lower.other_ = &upper;
    upper.EnablePieceMenu();
    lower.EnablePieceMenu();
}

// A right click picks the piece under the pointer, as a left click does, and opens its menu.
void BoardPanel::EnablePieceMenu() {
    TPaintBox* view = controls_.Img;
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [this, view](QPoint at) {
        // A click beside the pieces gives -1 and opens no menu.
        const int index = PieceAt(pieces_, FitBoard(view->width(), view->height()), at);
        if (index >= 0) {
            // Selecting comes before the menu because its commands work on the selected piece, not
            // on the index passed along.
            host_.Document.SelectPiece(index_, index);
            ShowPieceMenu(index, view->mapToGlobal(at));
        }
    });
    QListWidget* list = controls_.List;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, list, [this, list](QPoint at) {
        const QListWidgetItem* line = list->itemAt(at);
        if (line != nullptr) {
            host_.Document.SelectPiece(index_, list->row(line));
            // A scroll area reports the position relative to its viewport, so that is the widget
            // to convert from.
            ShowPieceMenu(list->row(line), list->viewport()->mapToGlobal(at));
        }
    });
}

// The index only chooses the piece the menu is built for. It is checked again because a list
// line's row may lie past the last piece.
void BoardPanel::ShowPieceMenu(int index, QPoint global) {
    if (index < 0 || index >= static_cast<int>(pieces_.size())) {
        return;
    }
    const PieceMenu::Commands commands{[this] { CopyToOther(); }, [this] { Duplicate(); },
                                       [this] { DelClick(); }, [this] { Centre(); },
                                       [this](PieceFlag flag) { Toggle(flag); }};
    const std::unique_ptr<QMenu> menu =
        PieceMenu::Build(pieces_[static_cast<std::size_t>(index)], commands, &host_.Window);
    // exec returns only once the menu is closed, so the menu and the local commands live long
    // enough for the chosen one to run.
    menu->exec(global);
}

// Made anew for each property change, so the fast setting is the one in force at that moment; the
// progress sink is fetched only when the view is drawn.
PanelHost BoardPanel::PropertyHost() {
    return PanelHost{&host_.Window, host_.Dialogs, host_.Fast(), [this] { ListClick(); },
                     [this](TPaintBox& box, const model::TPlatine& board, bool fast) {
                         ShowPlatine(box, board, fast, host_.Progress());
                     }};
}

}  // namespace ui
