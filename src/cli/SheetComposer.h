#pragma once

#include <string>

#include "cli/SheetOptions.h"
#include "raster/Bitmap.h"
#include "render/PrintSheet.h"

namespace cli {

// The page the preview would show for sheet, with the options' process and side of each board,
// proof marks and registration crosses, at their resolution and printer factors. path names the
// layout or description on the marks' line.
raster::Bitmap ComposeSheetOf(render::PrintSheet sheet, const SheetOptions& options,
                              const std::string& path);

}  // namespace cli
