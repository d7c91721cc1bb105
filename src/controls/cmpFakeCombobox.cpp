#include "controls/cmpFakeCombobox.h"

#include <qdrawutil.h>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "controls/CallEventHandler.h"
#include "controls/DeferredEvent.h"

namespace controls {

namespace {

constexpr int kMaxVisibleItems = 6;

// Focus that leaves because another window became active, or a menu or context menu opened, comes
// back afterwards: it does not leave the control for another control.
bool LeavesForAnotherControl(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace

TFakeCombobox::TFakeCombobox(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    edit_->setObjectName(QStringLiteral("Edit"));
    edit_->setFrame(false);
    edit_->installEventFilter(this);
    resize(145, 21);
    LayoutEdit();
}

TFakeCombobox::~TFakeCombobox() {
    // The list lives in the parent; it goes with this control. The handlers must not hear the
    // focus leaving the edit field while it is torn down.
    Detach();
    edit_->removeEventFilter(this);
}

QString TFakeCombobox::Text() const {
    return edit_->text();
}

void TFakeCombobox::SetText(const QString& text) {
    edit_->setText(text);
}

bool TFakeCombobox::ReadOnly() const {
    return edit_->isReadOnly();
}

void TFakeCombobox::SetReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}

void TFakeCombobox::SetItems(const QStringList& items) {
    const bool hadItems = !items_.isEmpty();
    items_ = items;
    if (hadItems != !items_.isEmpty()) {
        ItemsChanged(hadItems);
    }
}

void TFakeCombobox::AddItem(const QString& text) {
    const bool hadItems = !items_.isEmpty();
    items_.append(text);
    ItemsChanged(hadItems);
}

void TFakeCombobox::RemoveItem(int index) {
    if (index < 0 || index >= items_.size()) {
        return;
    }
    const bool hadItems = !items_.isEmpty();
    items_.removeAt(index);
    ItemsChanged(hadItems);
}

void TFakeCombobox::ClearItems() {
    const bool hadItems = !items_.isEmpty();
    items_.clear();
    ItemsChanged(hadItems);
}

void TFakeCombobox::ItemsChanged(bool hadItems) {
    // The arrow appears with the first text and goes with the last.
    if (hadItems != !items_.isEmpty()) {
        LayoutEdit();
        update();
    }
}

void TFakeCombobox::SetSpecialButton(bool special) {
    if (special != specialButton_) {
        specialButton_ = special;
        LayoutEdit();
        update();
    }
}

void TFakeCombobox::SetPressed(bool pressed) {
    // While a button is held Qt delivers the pointer's moves and release here already, so no
    // explicit grab is taken (it would also outlive a modal dialog opened by the click).
    if (pressed != pressed_) {
        pressed_ = pressed;
        update();
    }
}

int TFakeCombobox::ButtonWidth() const {
    if (specialButton_) {
        return 17;
    }
    return items_.isEmpty() ? 0 : 13;
}

QRect TFakeCombobox::ButtonRect() const {
    const int right = width() - 1;
    return QRect(QPoint(right - ButtonWidth(), 1), QPoint(right - 1, height() - 2));
}

void TFakeCombobox::LayoutEdit() {
    edit_->setGeometry(2, 2, std::max(0, width() - ButtonWidth() - 4), std::max(0, height() - 4));
}

void TFakeCombobox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutEdit();
}

void TFakeCombobox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(palette().color(QPalette::Button));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    painter.setPen(Qt::white);
    painter.drawRect(1, 1, width() - 3, height() - 3);
    PaintButton(painter);
}

void TFakeCombobox::PaintButton(QPainter& painter) {
    if (ButtonWidth() == 0) {
        return;
    }
    // The classic raised face, drawn sunken while pressed.
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, ButtonRect(), palette(), pressed_, &face);
    painter.setPen(palette().color(QPalette::ButtonText));
    if (specialButton_) {
        // The dots sit on the base line, below the middle of a centred line of text; lifting
        // them by half the line's ink above the base line centres them on the face.
        const QFontMetrics metrics(font());
        const int lift = std::max(0, (metrics.ascent() - metrics.descent()) / 2 - 1);
        painter.drawText(ButtonRect().translated(0, -lift), Qt::AlignCenter | Qt::TextSingleLine,
                         QStringLiteral("..."));
        return;
    }
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = ButtonRect().adjusted(2, 2, -2, -2).translated(pressed_ ? 1 : 0, pressed_ ? 1 : 0);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

void TFakeCombobox::mousePressEvent(QMouseEvent* event) {
    edit_->setFocus(Qt::MouseFocusReason);
    if (ButtonWidth() == 0 || !ButtonRect().contains(event->position().toPoint())) {
        return;
    }
    // The button acts on the press, not on the release.
    SetPressed(true);
    if (specialButton_) {
        RaiseSpecialButtonClick();
    } else {
        DropDown();
    }
}

void TFakeCombobox::mouseMoveEvent(QMouseEvent* event) {
    if (!ButtonRect().contains(event->position().toPoint())) {
        SetPressed(false);
    } else if (event->buttons() & Qt::LeftButton) {
        SetPressed(true);
    }
}

void TFakeCombobox::mouseReleaseEvent(QMouseEvent*) {
    SetPressed(false);
}

bool TFakeCombobox::event(QEvent* event) {
    if (event->type() == DeferredEvent::Type()) {
        CloseUp(static_cast<DeferredEvent*>(event)->WParam != 0);
        return true;
    }
    return QWidget::event(event);
}

bool TFakeCombobox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        switch (event->type()) {
            case QEvent::KeyPress:
                return EditKeyDown(static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonDblClick:
                CallEventHandler(OnDblClick, *this);
                return false;
            case QEvent::FocusOut:
                if (LeavesForAnotherControl(event)) {
                    RaiseExit();
                }
                return false;
            default:
                return false;
        }
    }
    if (list_ && (watched == list_ || watched == list_->viewport())) {
        return ListEvent(event);
    }
    return QWidget::eventFilter(watched, event);
}

bool TFakeCombobox::EditKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        if (!items_.isEmpty()) {
            DropDown();
        } else if (specialButton_) {
            RaiseSpecialButtonClick();
        }
        return true;
    }
    if (!OnKeyDown) {
        return false;
    }
    int key = event->key();
    CallEventHandler(OnKeyDown, *this, key, event->modifiers());
    return key == 0;
}

bool TFakeCombobox::ListEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Closing goes through a posted request, so the list is never destroyed inside its
            // own handler.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                DeferredEvent::Post(this, 1);
                return true;
            }
            if (key == Qt::Key_Escape || key == Qt::Key_PageUp) {
                DeferredEvent::Post(this, 0);
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress:
            // The press highlights the entry under the pointer before the request is handled.
            DeferredEvent::Post(this, 1);
            return false;
        case QEvent::FocusOut:
            // The focus went where the user sent it; the list closes without a choice and does
            // not pull the focus back.
            if (LeavesForAnotherControl(event)) {
                CloseList(false);
            }
            return false;
        default:
            return false;
    }
}

void TFakeCombobox::DropDown() {
    QWidget* host = parentWidget();
    if (!host) {
        return;
    }
    if (!list_) {
        list_ = new QListWidget(host);
        list_->setObjectName(QStringLiteral("DropDownList"));
        list_->setFrameStyle(QFrame::Box | QFrame::Plain);
        list_->setLineWidth(1);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setUniformItemSizes(true);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->installEventFilter(this);
        list_->viewport()->installEventFilter(this);
    } else {
        list_->clear();
    }
    const int itemHeight = height();
    const int rows = std::min<int>(items_.size(), kMaxVisibleItems);
    list_->setGeometry(x() - 1, y() + height() - 2, width() + 1,
                       rows * itemHeight + 2 * list_->frameWidth());
    int highlight = -1;
    for (int i = 0; i < items_.size(); ++i) {
        auto* item = new QListWidgetItem(items_[i], list_);  // owned by the list
        item->setSizeHint(QSize(0, itemHeight));
        if (highlight < 0 && items_[i].compare(edit_->text(), Qt::CaseInsensitive) == 0) {
            highlight = i;
        }
    }
    list_->setCurrentRow(highlight);
    list_->show();
    list_->raise();
    list_->setFocus(Qt::OtherFocusReason);
}

void TFakeCombobox::CloseUp(bool accept) {
    if (!list_) {
        return;
    }
    if (accept) {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        const int row = selected.isEmpty() ? -1 : list_->row(selected.first());
        if (row >= 0 && row < items_.size()) {
            edit_->setText(items_[row]);
        }
    }
    CloseList(true);
    if (accept) {
        RaiseExit();
    }
    if (!detached_) {
        edit_->setFocus(Qt::OtherFocusReason);
    }
}

void TFakeCombobox::CloseList(bool giveEditFocus) {
    QListWidget* list = list_;
    list_ = nullptr;
    if (!list) {
        return;
    }
    list->removeEventFilter(this);
    list->viewport()->removeEventFilter(this);
    // Move the focus before hiding, or Qt hands it to the next control in the window.
    if (giveEditFocus) {
        edit_->setFocus(Qt::OtherFocusReason);
    } else if (list->hasFocus()) {
        list->clearFocus();
    }
    list->hide();
    list->deleteLater();
}

void TFakeCombobox::Detach() {
    detached_ = true;
    OnExit = nullptr;
    OnKeyDown = nullptr;
    OnDblClick = nullptr;
    OnSpecialButtonClick = nullptr;
    CloseList(false);
    if (edit_->hasFocus()) {
        edit_->clearFocus();
    }
}

void TFakeCombobox::RaiseExit() {
    CallEventHandler(OnExit, *this);
}

void TFakeCombobox::RaiseSpecialButtonClick() {
    CallEventHandler(OnSpecialButtonClick, *this);
}

}  // namespace controls
