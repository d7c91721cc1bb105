#pragma once

#include "io/Layout.h"
#include "render/PrintSheet.h"

namespace ui {

// The sheet as printed from a layout as its file holds it and the boards' black modes; the
// texts become UTF-8 for the canvas.
render::PrintSheet PrintedSheet(io::Layout layout, bool black1, bool black2);

}  // namespace ui
