#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>
#include <memory>

#include "controls/PropertyGridLink.h"
#include "controls/TPropertyListProperties.h"
#include "controls/cmpFakeCombobox.h"

namespace controls {

enum TBorderStyle { bsNone, bsSingle };

// A two-column grid of named, typed values. The current row carries an in-place editor; what the
// user changes there is written into the row when the editor is left, and then announced by
// OnPropertyChanged. Values the host assigns are never announced.
//
// The grid takes no keyboard focus of its own; keys reach it through the editor.
class TPropertyListBox final : public QAbstractScrollArea, private PropertyGridLink {
    Q_OBJECT
public:
    explicit TPropertyListBox(QWidget* parent = nullptr);
    ~TPropertyListBox() override;

    TPropertyListProperties& Properties() { return *properties_; }
    const TPropertyListProperties& Properties() const { return *properties_; }

    int NameColWidth() const { return nameColWidth_; }
    // Ignored when w is the current width, not positive, or not less than the client width.
    void SetNameColWidth(int w);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    int ItemIndex() const { return itemIndex_; }
    // Makes the nearest enabled row in the direction of n current (-1: none). The edit of the old
    // row is committed first; when that throws, the current row stays.
    void SetItemIndex(int n);

    int RowHeight() const { return rowHeight_; }
    // Rows of this many pixels whatever the font, so a grid of a designed height shows its rows;
    // 0 derives the height from the font again (the height of "M" plus 4).
    void SetRowHeight(int height);

    // While read-only the user changes no row: the editor takes no typing, offers no list or
    // button, and a double-click flips nothing. Values the host assigns still show.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    TFakeCombobox* Editor() const { return editor_; }

    void UpdateMetrics();
    void CreateEditor();
    void DoPropertyChanged();
    // Writes the editor's text into the current row when it differs from what the row shows;
    // throws when the row rejects it.
    void EditorExit();

    // Raised after the user changed a row; ItemIndex names that row.
    std::function<void(TPropertyListBox& sender)> OnPropertyChanged;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void RepaintRows() override;
    int CurrentIndex() const override { return itemIndex_; }
    bool HasEditor() const override { return editor_ != nullptr; }
    void SetEditorText(const QString& text) override;
    void RowsUpdated() override;

    void EditorKeyDown(int& key);
    void EditorDblClick();
    void EditorSpecialButtonClick();
    bool ValidIndex(int index) const { return index >= 0 && index < properties_->Count(); }
    int WalkToEnabled(int n) const;
    void SelectRow(int n, bool takeFocus);
    void BuildEditor(bool takeFocus);
    // Gives the editor the items, button, read-only state and text that the row and the grid's
    // read-only state call for.
    void FitEditorToRow();
    void RestoreEditorText();
    void HookEditor(TFakeCombobox& editor);
    void DiscardEditor();
    void PlaceEditor();
    void ScrollToCurrentRow();
    bool InSizingZone(int x) const;
    int ClientWidth() const;
    int ScrollPosition() const;
    void PaintRow(class QPainter& painter, int index, int top);
    // Runs work from an event handler; a failure goes to the application's error report.
    void Guarded(const std::function<void()>& work);

    std::unique_ptr<TPropertyListProperties> properties_;
    int nameColWidth_ = 90;
    TBorderStyle borderStyle_ = bsSingle;
    int itemIndex_ = 0;
    int rowHeight_ = 0;
    int fixedRowHeight_ = 0;
    bool readOnly_ = false;
    QPointer<TFakeCombobox> editor_;
    bool sizingColumn_ = false;
    int sizingStartX_ = 0;
    int sizingStartWidth_ = 0;
    bool windowCreated_ = false;
    bool destroying_ = false;
};

}  // namespace controls
