#pragma once

#include <string>
#include <vector>

#include "raster/Bitmap.h"
#include "raster/Canvas.h"
#include "render/PageGeometry.h"

namespace render {

// The rulers' lengths in millimetres.
inline constexpr int kAcrossRulerMm = 180;
inline constexpr int kDownRulerMm = 270;

// What the calibration page says about its print.
struct CalibrationFacts {
    std::string printerName;  // UTF-8
    int dpiX = 0;
    int dpiY = 0;
    std::string date;  // as the user reads dates
};

// The page's paragraphs in German: a heading, the printer, its resolution, the date and what to
// measure. The page wraps them to its width.
std::vector<std::string> CalibrationLines(const CalibrationFacts& facts);

// The rulers' common zero: the device pixel of the page point (-0.5, -0.5) cm, 1 cm inside the
// paper's top-left corner.
PagePoint CalibrationZero(const PageGeometry& page);

// Composes the calibration page on canvas, whose drawable area is pageWidth x pageHeight device
// pixels at the given resolutions: a ruler of 180 mm across and one of 270 mm down from a common
// zero, the frame of board 1 with the sheet's cut marks, and the paragraphs below the frame.
// Sizes are device pixels throughout, the font's PPI plays no part. Throws base::Error for a
// resolution the sheet would refuse.
void PrintCalibrationPage(raster::Canvas& canvas, int pageWidth, int pageHeight, float resolutionX,
                          float resolutionY, const std::vector<std::string>& paragraphs);

// That page on a 1-bit A4 bitmap at dpi both ways (1 .. 10000).
raster::Bitmap ComposeCalibrationBitmap(int dpi, const std::vector<std::string>& paragraphs);

}  // namespace render
