#include "ui/widgets/TListBox.h"

#include "controls/CallEventHandler.h"

namespace ui {

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
    // Qt selects on the press; the click is complete, and the selection final, on the release.
    QListWidget::mouseReleaseEvent(event);
    RaiseClick();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = SelectedRow();
    QListWidget::keyPressEvent(event);
    if (SelectedRow() != before) {
        RaiseClick();
    }
}

int TListBox::SelectedRow() const {
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? row(item) : -1;
}

void TListBox::RaiseClick() {
    controls::CallEventHandler(OnClick);
}

int SelectedLine(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item != nullptr && item->isSelected() ? list.row(item) : -1;
}

}  // namespace ui
