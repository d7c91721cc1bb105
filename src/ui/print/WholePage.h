#pragma once

#include <QSize>

namespace ui {

// The largest size of the page's proportions that fits the view, at least one pixel each way.
QSize WholePageSize(QSize page, QSize view);

}  // namespace ui
