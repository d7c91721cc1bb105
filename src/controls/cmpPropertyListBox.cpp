#include "controls/cmpPropertyListBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <exception>

#include "controls/CallEventHandler.h"
#include "controls/DeferredEvent.h"
#include "controls/ErrorReport.h"

namespace controls {

namespace {

// Text of rows without a value. The styles' disabled-text colour is too faint on the grid's
// background to read, so the grey lies half-way between the text and the background.
QColor GreyText(const QPalette& colors) {
    const QColor text = colors.color(QPalette::WindowText);
    const QColor back = colors.color(QPalette::Window);
    return QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                  (text.blue() + back.blue()) / 2);
}

// The editor's text starts where the grid draws the values of the other rows.
constexpr int kEditorTextIndent = 2;

}  // namespace

TPropertyListBox::TPropertyListBox(QWidget* parent)
    : QAbstractScrollArea(parent),
      properties_(std::make_unique<TPropertyListProperties>(static_cast<PropertyGridLink*>(this))) {
    setObjectName(QStringLiteral("PropertyListBox"));
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    resize(180, 120);
    UpdateMetrics();
}

TPropertyListBox::~TPropertyListBox() {
    destroying_ = true;
    DiscardEditor();
}

void TPropertyListBox::SetNameColWidth(int w) {
    if (w == nameColWidth_ || w <= 0 || w >= ClientWidth()) {
        return;
    }
    nameColWidth_ = w;
    PlaceEditor();
    viewport()->update();
}

void TPropertyListBox::SetBorderStyle(TBorderStyle style) {
    if (style == borderStyle_) {
        return;
    }
    borderStyle_ = style;
    setFrameStyle(style == bsSingle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    UpdateMetrics();
    PlaceEditor();
}

int TPropertyListBox::WalkToEnabled(int n) const {
    const int count = properties_->Count();
    if (n > itemIndex_) {
        while (n < count && !properties_->Items(n).Enabled()) {
            ++n;
        }
        return n < count ? n : -1;
    }
    while (n >= 0 && (n >= count || !properties_->Items(n).Enabled())) {
        --n;
    }
    return std::max(n, -1);
}

void TPropertyListBox::SetItemIndex(int n) {
    SelectRow(n, true);
}

void TPropertyListBox::SelectRow(int n, bool takeFocus) {
    if (n != -1) {
        n = WalkToEnabled(n);
    }
    if (n == itemIndex_) {
        return;
    }
    // The edit belongs to the old row, and OnPropertyChanged must name it.
    if (itemIndex_ != -1) {
        EditorExit();
    }
    itemIndex_ = n;
    BuildEditor(takeFocus);
    viewport()->update();
}

void TPropertyListBox::SetRowHeight(int height) {
    if (height < 0 || height == fixedRowHeight_) {
        return;
    }
    fixedRowHeight_ = height;
    UpdateMetrics();
    PlaceEditor();
    viewport()->update();
}

void TPropertyListBox::SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) {
        return;
    }
    readOnly_ = readOnly;
    // The editor is changed in place, so it keeps the focus; a text typed but not committed goes,
    // as it has no row to go to any more.
    if (editor_ && ValidIndex(itemIndex_)) {
        FitEditorToRow();
    }
}

void TPropertyListBox::UpdateMetrics() {
    rowHeight_ = fixedRowHeight_ > 0 ? fixedRowHeight_ : QFontMetrics(font()).height() + 4;
    const qint64 range = qint64(properties_->Count()) * rowHeight_;
    const int page = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, int(std::clamp<qint64>(range - page, 0, INT_MAX)));
    bar->setPageStep(page);
    bar->setSingleStep(rowHeight_);
}

void TPropertyListBox::CreateEditor() {
    BuildEditor(true);
}

void TPropertyListBox::BuildEditor(bool takeFocus) {
    DiscardEditor();
    if (!ValidIndex(itemIndex_)) {
        return;
    }
    auto* editor = new TFakeCombobox(viewport());  // owned by the viewport
    editor->setObjectName(QStringLiteral("Editor"));
    editor->Edit()->setTextMargins(kEditorTextIndent, 0, 0, 0);
    HookEditor(*editor);
    editor_ = editor;
    FitEditorToRow();
    ScrollToCurrentRow();
    PlaceEditor();
    editor->show();
    if (takeFocus) {
        editor->setFocus(Qt::OtherFocusReason);
    }
}

void TPropertyListBox::FitEditorToRow() {
    const TPropertyListProperty& row = properties_->Items(itemIndex_);
    const TPropertyType type = row.PropertyType();
    QStringList items;
    if (!readOnly_ && type == ptBoolean) {
        items = {QStringLiteral("False"), QStringLiteral("True")};
    } else if (!readOnly_ && type == ptEnum) {
        items = row.EnumValues();
    }
    editor_->CloseUp(false);
    editor_->SetItems(items);
    editor_->SetSpecialButton(!readOnly_ && type == ptSpecial);
    editor_->SetReadOnly(readOnly_ || type == ptSpecial);
    editor_->SetText(row.DisplayText());
}

void TPropertyListBox::HookEditor(TFakeCombobox& editor) {
    editor.OnExit = [this](TFakeCombobox&) { Guarded([this] { EditorExit(); }); };
    editor.OnKeyDown = [this](TFakeCombobox&, int& key, Qt::KeyboardModifiers) {
        Guarded([this, &key] { EditorKeyDown(key); });
    };
    editor.OnDblClick = [this](TFakeCombobox&) { Guarded([this] { EditorDblClick(); }); };
    editor.OnSpecialButtonClick = [this](TFakeCombobox&) {
        Guarded([this] { EditorSpecialButtonClick(); });
    };
}

void TPropertyListBox::DiscardEditor() {
    TFakeCombobox* old = editor_;
    editor_ = nullptr;
    if (!old) {
        return;
    }
    // The editor may be discarded from inside one of its own handlers, so it is cut off now and
    // deleted once the event loop has left it.
    old->Detach();
    old->hide();
    old->deleteLater();
}

void TPropertyListBox::PlaceEditor() {
    if (!editor_) {
        return;
    }
    const int width = std::max(0, viewport()->width() - nameColWidth_ - 2);
    editor_->setGeometry(nameColWidth_ + 2, itemIndex_ * rowHeight_ - ScrollPosition(), width,
                         rowHeight_);
}

void TPropertyListBox::ScrollToCurrentRow() {
    // Keys can move the current row out of sight; its editor must stay where the user sees it.
    const int top = itemIndex_ * rowHeight_;
    const int page = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value()) {
        bar->setValue(top);
    } else if (top + rowHeight_ > bar->value() + page) {
        bar->setValue(top + rowHeight_ - page);
    }
}

void TPropertyListBox::DoPropertyChanged() {
    if (editor_ && ValidIndex(itemIndex_)) {
        editor_->SetText(properties_->Items(itemIndex_).DisplayText());
    }
    viewport()->update();
    if (!destroying_) {
        CallEventHandler(OnPropertyChanged, *this);
    }
}

void TPropertyListBox::EditorExit() {
    if (!editor_ || !ValidIndex(itemIndex_) || readOnly_) {
        return;
    }
    TPropertyListProperty& row = properties_->Items(itemIndex_);
    const QString text = editor_->Text();
    if (text == row.DisplayText()) {
        return;
    }
    try {
        row.SetValue(text);
    } catch (...) {
        // The refused text goes, so that leaving the row again does not refuse it once more.
        RestoreEditorText();
        throw;
    }
    DoPropertyChanged();
}

void TPropertyListBox::RestoreEditorText() {
    if (editor_ && ValidIndex(itemIndex_)) {
        editor_->SetText(properties_->Items(itemIndex_).DisplayText());
    }
}

void TPropertyListBox::EditorKeyDown(int& key) {
    if (key == Qt::Key_Up) {
        key = 0;
        if (itemIndex_ > 0) {
            SetItemIndex(itemIndex_ - 1);
        }
    } else if (key == Qt::Key_Down) {
        key = 0;
        if (itemIndex_ < properties_->Count() - 1) {
            SetItemIndex(itemIndex_ + 1);
        }
    } else if (key == Qt::Key_Escape) {
        key = 0;
        RestoreEditorText();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter takes the typed value as leaving the row does, then goes on to the next row; a
        // refused value keeps the row.
        key = 0;
        EditorExit();
        if (itemIndex_ < properties_->Count() - 1) {
            SetItemIndex(itemIndex_ + 1);
        }
    }
}

void TPropertyListBox::EditorDblClick() {
    if (!ValidIndex(itemIndex_) || readOnly_) {
        return;
    }
    TPropertyListProperty& row = properties_->Items(itemIndex_);
    if (row.PropertyType() == ptBoolean) {
        row.SetValue(!row.Value().AsBoolean());
    } else if (row.PropertyType() == ptEnum) {
        const int index = row.Value().IsEmpty() ? 0 : row.Value().AsInteger();
        // The largest index has no successor either; counting past it would overflow.
        const bool last = index == row.EnumValues().size() - 1 || index == INT_MAX;
        row.SetValue(last ? 0 : index + 1);
    } else {
        return;
    }
    DoPropertyChanged();
}

void TPropertyListBox::EditorSpecialButtonClick() {
    if (!ValidIndex(itemIndex_) || readOnly_) {
        return;
    }
    TPropertyListProperty& row = properties_->Items(itemIndex_);
    CallEventHandler(row.OnSpecialButtonClick, row);
}

void TPropertyListBox::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        ReportError(FailureText(failure));
    }
}

void TPropertyListBox::RepaintRows() {
    viewport()->update();
}

void TPropertyListBox::SetEditorText(const QString& text) {
    if (editor_) {
        editor_->SetText(text);
    }
}

void TPropertyListBox::RowsUpdated() {
    if (destroying_) {
        return;
    }
    UpdateMetrics();
    viewport()->update();
    // Before the window exists the first row is chosen by the deferred selection instead.
    if (windowCreated_) {
        CreateEditor();
    }
}

bool TPropertyListBox::event(QEvent* event) {
    if (event->type() == DeferredEvent::Type()) {
        // The first row is chosen without taking the focus: the window decides where typing goes
        // first.
        const int index = static_cast<DeferredEvent*>(event)->WParam;
        Guarded([this, index] { SelectRow(index, false); });
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void TPropertyListBox::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (windowCreated_) {
        return;
    }
    // The first row is chosen once the window and its parents exist, so its editor can take the
    // focus.
    windowCreated_ = true;
    UpdateMetrics();
    const int remembered = itemIndex_;
    DiscardEditor();
    itemIndex_ = -1;
    DeferredEvent::Post(this, remembered);
}

void TPropertyListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateMetrics();
    PlaceEditor();
}

void TPropertyListBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateMetrics();
        PlaceEditor();
        viewport()->update();
    }
}

void TPropertyListBox::scrollContentsBy(int, int) {
    PlaceEditor();
    viewport()->update();
}

int TPropertyListBox::ClientWidth() const {
    // Qt lays the viewport out when the grid is first shown; until then the frame tells.
    return windowCreated_ ? viewport()->width() : contentsRect().width();
}

int TPropertyListBox::ScrollPosition() const {
    return verticalScrollBar()->value();
}

bool TPropertyListBox::InSizingZone(int x) const {
    return x >= nameColWidth_ - 1 && x <= nameColWidth_ + 1;
}

void TPropertyListBox::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (InSizingZone(pos.x())) {
        sizingColumn_ = true;
        sizingStartX_ = pos.x();
        sizingStartWidth_ = nameColWidth_;
        return;
    }
    const int y = pos.y() + ScrollPosition();
    if (rowHeight_ <= 0 || y < 0) {
        return;
    }
    const int row = y / rowHeight_;
    if (row < properties_->Count()) {
        // A press on the current row, too, sends the typing to its editor.
        Guarded([this, row] {
            SetItemIndex(row);
            if (editor_) {
                editor_->setFocus(Qt::MouseFocusReason);
            }
        });
    }
}

void TPropertyListBox::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (sizingColumn_) {
        SetNameColWidth(sizingStartWidth_ + x - sizingStartX_);
    } else if (InSizingZone(x)) {
        viewport()->setCursor(Qt::SplitHCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void TPropertyListBox::mouseReleaseEvent(QMouseEvent*) {
    sizingColumn_ = false;
}

void TPropertyListBox::keyPressEvent(QKeyEvent* event) {
    // Keys come from the editor; the ones it leaves alone do not scroll the grid.
    event->ignore();
}

void TPropertyListBox::paintEvent(QPaintEvent*) {
    if (rowHeight_ <= 0) {
        return;
    }
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int scroll = ScrollPosition();
    const QPalette& colors = palette();
    painter.fillRect(viewport()->rect(), colors.color(QPalette::Window));
    painter.setFont(font());
    // Lines continue below the last row down to the bottom of the control.
    int index = 0;
    for (qint64 y = 0; y < qint64(height) + scroll + rowHeight_; y += rowHeight_, ++index) {
        if (y < scroll - rowHeight_) {
            continue;
        }
        const int top = int(y - scroll);
        if (index < properties_->Count()) {
            PaintRow(painter, index, top);
        }
        painter.setPen(colors.color(QPalette::Dark));
        painter.drawLine(0, top, width, top);
    }
    painter.setPen(colors.color(QPalette::Dark));
    painter.drawLine(nameColWidth_, 0, nameColWidth_, height);
    painter.setPen(colors.color(QPalette::Light));
    painter.drawLine(nameColWidth_ + 1, 0, nameColWidth_ + 1, height);
}

void TPropertyListBox::PaintRow(QPainter& painter, int index, int top) {
    const TPropertyListProperty& row = properties_->Items(index);
    const QPalette& colors = palette();
    const int width = viewport()->width();
    const QRect rowRect(0, top + 1, width, rowHeight_ - 1);
    painter.fillRect(rowRect, colors.color(QPalette::Window));
    painter.setPen(row.Value().IsEmpty() ? GreyText(colors) : colors.color(QPalette::WindowText));
    // Name and value share one text line, centred between the row's lines as the editor centres
    // its text. A name too long for its column is shortened rather than run into the value.
    const int textTop = top + 1;
    const int textHeight = rowHeight_ - 1;
    const int nameWidth = std::max(0, nameColWidth_ - 8 - 2);
    const QString name =
        painter.fontMetrics().elidedText(row.PropertyName(), Qt::ElideRight, nameWidth);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(QRect(8, textTop, nameWidth, textHeight), flags, name);
    const int valueLeft = nameColWidth_ + 8;
    painter.drawText(QRect(valueLeft, textTop, std::max(0, width - valueLeft), textHeight), flags,
                     row.DisplayText());
    if (index == itemIndex_) {
        const int bottom = top + rowHeight_ - 1;
        painter.setPen(colors.color(QPalette::Dark));
        painter.drawLine(0, top + 1, width - 1, top + 1);
        painter.drawLine(0, top + 1, 0, bottom);
        painter.setPen(colors.color(QPalette::Light));
        painter.drawLine(0, bottom, width - 1, bottom);
        painter.drawLine(width - 1, top + 1, width - 1, bottom);
    }
}

}  // namespace controls
