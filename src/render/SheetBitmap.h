#pragma once

#include "model/ProgressSink.h"
#include "raster/Bitmap.h"
#include "render/PrintCorrection.h"
#include "render/PrintSheet.h"

namespace render {

struct PageSize {
    int width = 0;
    int height = 0;
};

// An A4 sheet, 21.0 cm x 29.7 cm, in pixels at dpi dots per inch, each side rounded to the
// nearest pixel: 2480 x 3508 at 300 dpi. dpi must lie within 1 .. 10000.
PageSize A4PageSize(int dpi);

// The sheet composed on a 1-bit A4 bitmap of that size at dpi both ways, as the preview shows
// it: a bitmap canvas sizes its texts for the 96-PPI screen font. Drives the composer's phases
// on progress; showing and hiding it is the caller's. A correction scales the sheet on the page
// as a printer's does.
raster::Bitmap ComposeSheetBitmap(const PrintSheet& sheet, int dpi, model::ProgressSink& progress,
                                  const PrintCorrection& correction = {});

}  // namespace render
