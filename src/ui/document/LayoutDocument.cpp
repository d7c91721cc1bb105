/*
 * Ties the boards, their lists and black boxes, and the text fields to one undo history and the
 * window title. An edit of pieces captures a board's state, builds the state after it and passes
 * both to PushBoardStep; pushing runs the step's redo, which comes back through ApplyBoard.
 * Changes of process and side come back through ApplyUse in the same way. The Apply methods push
 * no steps themselves. Boards and fields are held by pointer and must stay alive as long as the
 * document uses them.
 */
#include "ui/document/LayoutDocument.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <optional>

#include "ui/common/DialogService.h"
#include "ui/common/LayoutText.h"
#include "ui/document/BoardChangeCommand.h"
#include "ui/document/BoardUseCommand.h"
#include "ui/document/SchwarzCommand.h"
#include "ui/document/TextEditCommand.h"
#include "ui/widgets/TListBox.h"
#include "ui/widgets/TPaintBox.h"

namespace ui {

namespace {

const QString kProgramName = QStringLiteral("Veltrano");

// Key moves merge per run; the key keeps runs of different pieces apart.
int RunKey(int index, int run) {
    // The run takes the upper 16 bits and the index the lower 15, so the key is never negative,
    // which would rule out merging. Run 2 of piece 3 gives 2 * 32768 + 3 = 65539.
    return (run & 0xFFFF) << 15 | (index & 0x7FFF);
}

bool ListShows(const QListWidget& list, const model::TPlatine& pieces) {
    // Equal counts also keep the index into pieces within range below.
    if (list.count() != static_cast<int>(pieces.size())) {
        return false;
    }
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() != FromLayoutText(pieces[static_cast<std::size_t>(i)].Name)) {
            return false;
        }
    }
    return true;
}

void SelectLine(QListWidget& list, int line) {
    if (line >= 0 && line < list.count()) {
        list.setCurrentRow(line);
    } else {
        // Any line outside the list, -1 included, means none. Qt keeps the current row and the
        // selection apart, so both are cleared.
        list.setCurrentRow(-1);
        list.clearSelection();
    }
}

}  // namespace

LayoutDocument::LayoutDocument(QWidget& window, FileDialogSettings& currentFile)
    : window_(window), currentFile_(currentFile) {
    connect(&history_, &QUndoStack::cleanChanged, this, [this] { UpdateCaption(); });
    UpdateCaption();
}

LayoutDocument::~LayoutDocument() {
    // The steps refer to the boards and fields; they go before anything they refer to.
    history_.clear();
}

int LayoutDocument::AddBoard(const DocumentBoard& board) {
    boards_.push_back(board);
    const int index = static_cast<int>(boards_.size()) - 1;
    // boards_ and uses_ share their index, so they must grow together.
    uses_.push_back(DefaultUse(index));
    return index;
}

void LayoutDocument::AddTextField(QLineEdit& field, const QString& stepText) {
    const std::size_t index = texts_.size();
    texts_.push_back({&field, field.text(), 0, stepText});
    // Programs set texts too (opening, undo); the field's last text is what an edit replaces.
    connect(&field, &QLineEdit::textChanged, this,
            [this, index](const QString& text) { texts_[index].Known = text; });
    connect(&field, &QLineEdit::textEdited, this,
            [this, index](const QString& text) { TextEdited(index, text); });
    field.installEventFilter(this);
}

bool LayoutDocument::eventFilter(QObject* watched, QEvent* event) {
    for (TextField& field : texts_) {
        if (watched != field.Edit) {
            continue;
        }
        if (event->type() == QEvent::FocusOut) {
            // Edits made after the field has lost the focus carry a new session number, which
            // tells them from the earlier ones.
            ++field.Session;
        } else if (event->type() == QEvent::ShortcutOverride) {
            // A field keeps a history of its own; the window's undo and redo keys go to the
            // window's history instead, which holds the field's edits as well.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
                // Swallowing the event keeps the field from claiming the key, so that it reaches
                // the window's shortcut.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void LayoutDocument::TextEdited(std::size_t index, const QString& text) {
    TextField& field = texts_[index];
    // Known must still hold the text from before the edit here, so this relies on textEdited
    // arriving before textChanged.
    QString before = field.Known;
    field.Known = text;
    history_.push(
        new TextEditCommand(*field.Edit, std::move(before), text, field.Session, field.StepText));
}

BoardState LayoutDocument::CaptureBoard(int board) const {
    const DocumentBoard& b = boards_.at(static_cast<std::size_t>(board));
    return {*b.Pieces, SelectedLine(*b.List)};
}

void LayoutDocument::ApplyBoard(int board, const BoardState& state) {
    const DocumentBoard& b = boards_.at(static_cast<std::size_t>(board));
    *b.Pieces = state.Pieces;
    // A step that only moves pieces leaves the names alone, and the list is not rebuilt for it.
    if (!ListShows(*b.List, *b.Pieces)) {
        b.List->clear();
        for (const model::TPart& part : *b.Pieces) {
            b.List->addItem(FromLayoutText(part.Name));
        }
    }
    SelectLine(*b.List, state.Selected);
    if (state.Selected >= 0 && ShowSelected) {
        ShowSelected(board);
    }
    if (Redraw) {
        Redraw(board);
    }
}

void LayoutDocument::SelectPiece(int board, int index) {
    SelectLine(*boards_.at(static_cast<std::size_t>(board)).List, index);
    if (ShowSelected) {
        ShowSelected(board);
    }
}

void LayoutDocument::RecordBoardChange(int board, const QString& text,
                                       const std::function<void()>& change) {
    const BoardState before = CaptureBoard(board);
    try {
        change();
    } catch (...) {
        // A change that throws may have altered part of the board; recording what it did keeps
        // that part undoable before the exception goes on.
        PushBoardStep(board, before, CaptureBoard(board), text, true, -1);
        throw;
    }
    PushBoardStep(board, before, CaptureBoard(board), text, true, -1);
}

void LayoutDocument::PushBoardStep(int board, const BoardState& before, const BoardState& after,
                                   const QString& text, bool applied, int mergeKey) {
    // Selecting is no change of the layout: it is done, and no step records it.
    if (SamePieces(before, after)) {
        // A change not yet applied still owes its selection, since no step will run to set it.
        if (!applied && before.Selected != after.Selected) {
            SelectPiece(board, after.Selected);
        }
        return;
    }
    history_.push(new BoardChangeCommand(*this, board, before, after, text, applied, mergeKey));
}

void LayoutDocument::MovePiece(int board, int index, float x, float y) {
    const BoardState before = CaptureBoard(board);
    if (index < 0 || index >= static_cast<int>(before.Pieces.size())) {
        return;
    }
    BoardState after = before;
    after.Pieces[static_cast<std::size_t>(index)].PosX = x;
    after.Pieces[static_cast<std::size_t>(index)].PosY = y;
    // Selecting the piece in the new state makes redo select it too, while undo returns to the
    // earlier line.
    after.Selected = index;
    PushBoardStep(board, before, after, tr("Position ändern"), false, -1);
}

void LayoutDocument::NudgePiece(int board, int index, float dx, float dy, int run) {
    const BoardState before = CaptureBoard(board);
    if (index < 0 || index >= static_cast<int>(before.Pieces.size())) {
        return;
    }
    BoardState after = before;
    model::TPart& part = after.Pieces[static_cast<std::size_t>(index)];
    // A run of key presses adds up its steps from where it began, exactly, so that keys back
    // bring the piece back to the very same position; a float added to step by step would not.
    const int key = RunKey(index, run);
    // The sum starts anew for another board, piece or run, and also when the piece is no longer
    // where the last nudge left it, as after an undo.
    if (nudge_.Board != board || nudge_.Key != key || nudge_.X() != part.PosX ||
        nudge_.Y() != part.PosY) {
        nudge_ = {board, key, part.PosX, part.PosY, 0.0, 0.0};
    }
    nudge_.Dx += dx;
    nudge_.Dy += dy;
    part.PosX = nudge_.X();
    part.PosY = nudge_.Y();
    after.Selected = index;
    // Steps with this key merge into one; when the run ends at its starting state, the merged step
    // becomes obsolete and the history drops it.
    PushBoardStep(board, before, after, tr("Position ändern"), false, key);
}

void LayoutDocument::SetBlack(int board, bool black) {
    history_.push(new SchwarzCommand(*this, board, black, tr("Schwarz ändern")));
}

void LayoutDocument::ApplyBlack(int board, bool black) {
    const DocumentBoard& b = boards_.at(static_cast<std::size_t>(board));
    b.Schwarz->setChecked(black);
    // IsBlack reads this Tag, not the check box, so both are set together.
    b.Img->Tag = black ? 1 : 0;
    if (Redraw) {
        Redraw(board);
    }
}

bool LayoutDocument::IsBlack(int board) const {
    return boards_.at(static_cast<std::size_t>(board)).Img->Tag == 1;
}

void LayoutDocument::SetUse(int board, const BoardUse& use) {
    const BoardUse before = Use(board);
    if (before == use) {
        return;
    }
    // Without a preset for this process and side, the pieces and black mode stay as they are and
    // only the use changes.
    const std::optional<model::ProcessPreset> preset = model::PresetFor(use.Process, use.Side);
    // One step for the pieces, the black mode and the drop-downs together.
    history_.beginMacro(tr("Verfahren ändern"));
    if (preset) {
        const BoardState pieces = CaptureBoard(board);
        BoardState after = pieces;
        model::ApplyPreset(after.Pieces, *preset);
        // Pushed at once even inside the macro, so the board already shows the preset's pieces
        // when the next steps run. Undoing the macro takes its steps back in reverse order.
        PushBoardStep(board, pieces, after, QString(), false, -1);
        if (IsBlack(board) != preset->Black) {
            history_.push(new SchwarzCommand(*this, board, preset->Black, QString()));
        }
    }
    history_.push(new BoardUseCommand(*this, board, before, use));
    history_.endMacro();
}

void LayoutDocument::ApplyUse(int board, const BoardUse& use) {
    uses_.at(static_cast<std::size_t>(board)) = use;
    // Sent on undo, redo and restart alike, so a listener that answers by calling SetUse with the
    // same use ends there, as equal uses return early.
    emit UseChanged(board);
}

void LayoutDocument::GivePresetFlags(int board, model::TPart& part) const {
    const BoardUse use = Use(board);
    // Changes the given part directly and records no step; without a preset the part stays
    // untouched.
    if (const auto preset = model::PresetFor(use.Process, use.Side)) {
        model::GivePresetFlags(part, *preset);
    }
}

QString LayoutDocument::FileName() const {
    return currentFile_.FileName;
}

void LayoutDocument::Restart(const QString& path) {
    // The name is set before the history is cleared, because clearing may emit cleanChanged, which
    // already rebuilds the title.
    currentFile_.FileName = path;
    history_.clear();
    for (std::size_t board = 0; board < uses_.size(); ++board) {
        // ApplyUse is called directly, so the defaults of a fresh layout do not become an undoable
        // step.
        ApplyUse(static_cast<int>(board), DefaultUse(static_cast<int>(board)));
    }
    // Needed even after clear(), since a history that was already clean emits no signal while the
    // name may have changed.
    UpdateCaption();
    emit LayoutOpened(path);
}

void LayoutDocument::Saved(const QString& path) {
    currentFile_.FileName = path;
    // Marks the present step as the saved one and keeps the history, so undo still works after
    // saving.
    history_.setClean();
    UpdateCaption();
    emit LayoutSaved(path);
}

QString LayoutDocument::DisplayName() const {
    return currentFile_.FileName.isEmpty() ? tr("Unbenannt")
                                           : QFileInfo(currentFile_.FileName).fileName();
}

QString LayoutDocument::Caption() const {
    const QString mark = IsModified() ? QStringLiteral("*") : QString();
    // An unnamed, unchanged layout shows the program name alone; once changed it shows
    // "*Unbenannt" before it.
    if (currentFile_.FileName.isEmpty() && !IsModified()) {
        return kProgramName;
    }
    return mark + DisplayName() + QStringLiteral(" – ") + kProgramName;
}

void LayoutDocument::UpdateCaption() {
    window_.setWindowTitle(Caption());
}

}  // namespace ui
