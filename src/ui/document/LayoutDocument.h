#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <vector>

#include "model/Part.h"
#include "ui/document/BoardState.h"
#include "ui/document/BoardStateTarget.h"
#include "ui/document/BoardUse.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace ui {

class TPaintBox;
struct FileDialogSettings;

// The controls of the main window that show one board; the board's pieces live in Pieces.
struct DocumentBoard {
    model::TPlatine* Pieces;
    QListWidget* List;
    TPaintBox* Img;
    QCheckBox* Schwarz;
};

// The layout being edited, as one thing: both boards, the sheet texts, the black flags, the
// current file and the history of changes. The window keeps its named fields; every change to
// them is made or recorded here, so that undo, the changed mark in the caption and the question
// before changes are lost all see the same history.
class LayoutDocument final : public QObject, public BoardStateTarget {
    Q_OBJECT
public:
    // window: its caption names the file and shows the changed mark. currentFile: the settings
    // whose FileName is the current layout file.
    LayoutDocument(QWidget& window, FileDialogSettings& currentFile);
    ~LayoutDocument() override;

    // The boards and text fields, in the window's order; a board's number is its place here.
    int AddBoard(const DocumentBoard& board);
    // stepText names the field's edits in the history ("Titel ändern").
    void AddTextField(QLineEdit& field, const QString& stepText);

    // Draws a board's view again.
    std::function<void(int board)> Redraw;
    // Shows the piece selected in a board's list in its grid, as the list's click does.
    std::function<void(int board)> ShowSelected;

    QUndoStack& History() { return history_; }
    const DocumentBoard& Board(int board) const { return boards_.at(board); }

    BoardState CaptureBoard(int board) const;
    // Puts the board, its list, its selection, its grid and its view into the given state.
    void ApplyBoard(int board, const BoardState& state) override;
    // Selects a piece in its list and shows it in the grid; no step of its own.
    void SelectPiece(int board, int index);

    // Runs change, which edits the board in place and draws it, and records what it did as
    // one step named text; a change that changes nothing records nothing. A failure inside
    // change is recorded as far as it got, then passed on.
    void RecordBoardChange(int board, const QString& text, const std::function<void()>& change);
    // Places a piece at (x, y) cm as one step "Position ändern".
    void MovePiece(int board, int index, float x, float y);
    // Moves a piece by (dx, dy) cm; moves of one run (same board, piece and run number) make
    // one step.
    void NudgePiece(int board, int index, float dx, float dy, int run);
    // Turns a board's black mode on or off as one step.
    void SetBlack(int board, bool black);
    // What a black mode step does and undoes: the box, the view's Tag and the drawing.
    void ApplyBlack(int board, bool black) override;
    bool IsBlack(int board) const;

    // A board's process and side.
    BoardUse Use(int board) const { return uses_.at(static_cast<std::size_t>(board)); }
    // Sets them as one step "Verfahren ändern": with a process, its preset goes onto every
    // piece (mirroring pieces about the board's centre line where their mirroring changes) and
    // sets the board's black mode. Choosing what the board has already records nothing.
    void SetUse(int board, const BoardUse& use);
    // Puts them into the document and the drop-downs, without a step.
    void ApplyUse(int board, const BoardUse& use) override;
    // Gives a piece just added to the board the flags of the board's preset, if it has one.
    void GivePresetFlags(int board, model::TPart& part) const;

    // Changed since the last opening, saving or emptying; undoing back to then counts as
    // unchanged.
    bool IsModified() const { return !history_.isClean(); }
    QString FileName() const;
    // The current file's name without its folder, or "Unbenannt" before the first save.
    QString DisplayName() const;
    // A layout was opened from path, or the boards were emptied (empty path): a new history,
    // and both boards "Frei" until something remembered says otherwise.
    void Restart(const QString& path);
    // The layout was saved to path, which is the current file from now on.
    void Saved(const QString& path);
    // "Veltrano", "name.pla – Veltrano", with a leading "*" while changed.
    QString Caption() const;

signals:
    // A board's process or side changed.
    void UseChanged(int board);
    // Restart and Saved have made path the current file (empty after emptying the boards).
    void LayoutOpened(const QString& path);
    void LayoutSaved(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PushBoardStep(int board, const BoardState& before, const BoardState& after,
                       const QString& text, bool applied, int mergeKey);
    void TextEdited(std::size_t field, const QString& text);
    void UpdateCaption();

    QWidget& window_;
    FileDialogSettings& currentFile_;
    QUndoStack history_;
    std::vector<DocumentBoard> boards_;
    std::vector<BoardUse> uses_;
    struct TextField {
        QLineEdit* Edit;
        QString Known;    // the text before the edit being made
        int Session = 0;  // counts the times the field lost the focus
        QString StepText;
    };
    std::vector<TextField> texts_;
    // The key run being made: where its piece began and the steps so far.
    struct NudgeRun {
        int Board = -1;
        int Key = -1;
        float StartX = 0.0f;
        float StartY = 0.0f;
        double Dx = 0.0;
        double Dy = 0.0;
        float X() const { return static_cast<float>(StartX + Dx); }
        float Y() const { return static_cast<float>(StartY + Dy); }
    };
    NudgeRun nudge_;
};

}  // namespace ui
