#include "ui/print/WholePage.h"

#include <algorithm>

namespace ui {

QSize WholePageSize(QSize page, QSize view) {
    const long long pageW = std::max(page.width(), 1);
    const long long pageH = std::max(page.height(), 1);
    const long long viewW = std::max(view.width(), 1);
    const long long viewH = std::max(view.height(), 1);
    // Compared crosswise, so that no rounding decides which side limits the page.
    if (viewW * pageH <= viewH * pageW) {
        return {static_cast<int>(viewW), static_cast<int>(std::max(pageH * viewW / pageW, 1LL))};
    }
    return {static_cast<int>(std::max(pageW * viewH / pageH, 1LL)), static_cast<int>(viewH)};
}

}  // namespace ui
