#pragma once

#include "model/ProgressSink.h"
#include "raster/Canvas.h"
#include "render/CutMarks.h"
#include "render/PrintCorrection.h"
#include "render/PrintSheet.h"

namespace render {

// Composes the A4 sheet on canvas, whose drawable area is pageWidth x pageHeight device pixels
// at the given resolutions in dots per inch: both boards at true size in full mode, the cut
// marks, the title and the two footnotes. The texts are sized for canvas.font.pixelsPerInch.
// Drives the phases "Drucke Platine 1 ..." and "Drucke Platine 2 ..."; showing and hiding the
// progress window is the caller's. Throws base::Error for a resolution that is not positive.
// A printer's correction composes the sheet at the resolutions times its factors, which scales
// boards, marks and texts together on the same page, and adds a note of it below board 2's
// marks; it throws base::Error for factors outside the usable range.
void PrintPage(raster::Canvas& canvas, int pageWidth, int pageHeight, float resolutionX,
               float resolutionY, const PrintSheet& sheet, model::ProgressSink& progress,
               const PrintCorrection& correction = {});

}  // namespace render
