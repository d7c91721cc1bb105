#pragma once

#include "model/ProgressSink.h"
#include "raster/Canvas.h"
#include "render/PrintSheet.h"

namespace render {

// Distance in cm between the parallel lines of successive cut-mark passes.
inline constexpr float CutMarkSpacing = 0.1f;
// The passes are numbered 0 to CutMarkLastPass.
inline constexpr int CutMarkLastPass = 2;
// Pen widths in cm of pass 0 and of the later passes.
inline constexpr float FirstCutMarkPenWidth = 0.025f;
inline constexpr float CutMarkPenWidth = 0.025f;

// Composes the A4 sheet on canvas, whose drawable area is pageWidth x pageHeight device pixels
// at the given resolutions in dots per inch: both boards at true size in full mode, the cut
// marks, the title and the two footnotes. The texts are sized for canvas.font.pixelsPerInch.
// Drives the phases "Drucke Platine 1 ..." and "Drucke Platine 2 ..."; showing and hiding the
// progress window is the caller's. Throws base::Error for a resolution that is not positive.
void PrintPage(raster::Canvas& canvas, int pageWidth, int pageHeight, float resolutionX,
               float resolutionY, const PrintSheet& sheet, model::ProgressSink& progress);

}  // namespace render
