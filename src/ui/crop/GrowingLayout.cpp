/*
 * Lays out a window's direct children from the rectangles they had at construction. The
 * constructor records them, GrowsAcross and GrowsDown change how single ones react, and
 * SetBaseSize fixes the size that growth is measured from. Apply then adds Extra to the recorded
 * rectangles, so it needs SetBaseSize to have run first.
 */
#include "ui/crop/GrowingLayout.h"

#include <algorithm>

namespace ui {

GrowingLayout::GrowingLayout(QWidget& window, QWidget& view) : window_(window) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        places_.push_back({child, child->geometry(), child == &view ? Place::View : Place::Below});
    }
}

void GrowingLayout::GrowsAcross(QWidget& widget) {
    for (Place& place : places_) {
        // A widget that was not a direct child at construction matches no entry, and the call
        // changes nothing.
        if (place.Widget == &widget) {
            place.Kind = Place::Across;
        }
    }
}

void GrowingLayout::GrowsDown(QWidget& widget) {
    for (Place& place : places_) {
        if (place.Widget == &widget) {
            place.Kind = Place::Down;
        }
    }
}

int GrowingLayout::DesignedBottom() const {
    int bottom = 0;
    for (const Place& place : places_) {
        // QRect's bottom is top + height - 1: a child at y 10 with height 20 gives 29.
        bottom = std::max(bottom, place.Designed.bottom());
    }
    return bottom;
}

void GrowingLayout::SetBaseSize(QSize size, bool exactly) {
    base_ = size;
    window_.setMinimumSize(size);
    if (exactly) {
        window_.resize(size);
    } else if (window_.width() < size.width() || window_.height() < size.height()) {
        // Each direction grows on its own: a 900x500 window with a base of 800x600 becomes
        // 900x600.
        window_.resize(window_.size().expandedTo(size));
    }
    Apply();
}

QSize GrowingLayout::Extra() const {
    return QSize(std::max(window_.width() - base_.width(), 0),
                 std::max(window_.height() - base_.height(), 0));
}

// A bar across grows in width and moves down with the view's bottom; a bar down grows in
// height and moves right with its right edge; everything else moves down with the bottom.
void GrowingLayout::Apply() {
    const QSize extra = Extra();
    for (const Place& place : places_) {
        if (!place.Widget) {
            continue;
        }
        // Starting from the designed rectangle, not the current one, keeps repeated calls from
        // adding the extra room twice.
        QRect target = place.Designed;
        switch (place.Kind) {
            case Place::View:
                target.setSize(target.size() + extra);
                break;
            case Place::Across:
                target.translate(0, extra.height());
                target.setWidth(target.width() + extra.width());
                break;
            case Place::Down:
                target.translate(extra.width(), 0);
                target.setHeight(target.height() + extra.height());
                break;
            case Place::Below:
                target.translate(0, extra.height());
                break;
        }
        place.Widget->setGeometry(target);
    }
}

}  // namespace ui
