/*
 * Turns a splitter position into a ratio and back: Take divides the first pane's height by the
 * shared height, Follow multiplies the ratio out again for a new height. The ratio is the caller's
 * own variable, held by reference like the widgets, so all of them must outlive this object.
 */
#include "ui/widgets/SplitProportion.h"

#include <QSplitter>
#include <algorithm>

namespace ui {

SplitProportion::SplitProportion(QSplitter& splitter, QWidget& first, const QWidget& client,
                                 int fixedHeight, float& ratio)
    : splitter_(splitter),
      first_(first),
      client_(client),
      fixedHeight_(fixedHeight),
      ratio_(ratio) {}

void SplitProportion::Reset() {
    ratio_ = 0.5f;
    SetFirstHeight(SharedHeight() / 2);
}

void SplitProportion::Follow() {
    // With a client 500 high, 100 of it fixed, and a ratio of 0.25 the first pane gets 100.
    SetFirstHeight(static_cast<int>(static_cast<float>(SharedHeight()) * ratio_));
}

void SplitProportion::Take() {
    const int shared = SharedHeight();
    // Without any shared height the old ratio stays, and nothing is divided by zero.
    if (shared > 0) {
        ratio_ = static_cast<float>(first_.height()) / static_cast<float>(shared);
    }
}

int SplitProportion::SharedHeight() const {
    return client_.height() - fixedHeight_;
}

void SplitProportion::SetFirstHeight(int height) {
    const int shared = splitter_.height() - splitter_.handleWidth();
    // The window system keeps the first pane at its minimum height; the second takes the rest.
    height = std::max(height, first_.minimumHeight());
    splitter_.setSizes({height, std::max(shared - height, 0)});
}

}  // namespace ui
